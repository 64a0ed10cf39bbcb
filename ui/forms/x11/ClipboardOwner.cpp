#include "ClipboardOwner.h"

#include <cstdlib>

#include "X11Connection.h"

// A window of ours carries our connection's resource-id base in its id.
bool clipboardHeldHere()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return true; // Wayland or offscreen: nobody to ask
    const xcb_atom_t clipboard = x11Atom(connection, "CLIPBOARD");
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_NONE);
    std::free(reply);
    const xcb_setup_t *setup = xcb_get_setup(connection);
    return owner != XCB_NONE && (owner & ~setup->resource_id_mask) == setup->resource_id_base;
}
