#include "TaskbarEntry.h"

#include <array>
#include <cstdint>

#include <QWidget>

#include "X11Connection.h"

// The window manager reads the window's _NET_WM_STATE when it maps the
// window; Qt adds its own states to the list and keeps these.
void leaveOutOfTaskbar(QWidget &window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    x11InternAtoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const std::array<xcb_atom_t, 2> states{x11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           x11Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window.winId()),
                        x11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, std::uint32_t(states.size()),
                        states.data());
    xcb_flush(connection);
}
