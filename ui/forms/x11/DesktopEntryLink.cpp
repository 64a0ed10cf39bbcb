#include "DesktopEntryLink.h"

#include <cstdint>

#include <QGuiApplication>
#include <QWidget>

#include "X11Connection.h"

namespace {

void setUtf8Property(xcb_connection_t *connection, xcb_window_t window, const char *name, const QByteArray &value)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, x11Atom(connection, name),
                        x11Atom(connection, "UTF8_STRING"), 8, std::uint32_t(value.size()), value.constData());
}

} // namespace

void linkToDesktopEntry(QWidget &window, const QByteArray &startupId)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    x11InternAtoms(connection, {"_KDE_NET_WM_DESKTOP_FILE", "_NET_STARTUP_ID", "UTF8_STRING"});
    const auto id = xcb_window_t(window.winId());
    const QByteArray entry = QGuiApplication::desktopFileName().toUtf8();
    if (!entry.isEmpty())
        setUtf8Property(connection, id, "_KDE_NET_WM_DESKTOP_FILE", entry);
    if (!startupId.isEmpty())
        setUtf8Property(connection, id, "_NET_STARTUP_ID", startupId);
    xcb_flush(connection);
}
