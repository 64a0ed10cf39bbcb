"""Asks the window manager to close a window, as its close box or its close
key does: a _NET_CLOSE_WINDOW message to the root window. Used where the
tests' keys do not reach the manager's key bindings (a compositor's Xwayland,
whose test input goes to the X clients alone)."""

import sys

from Xlib import X, display, protocol

screen = display.Display()
root = screen.screen().root
window = int(sys.argv[1], 0)
message = protocol.event.ClientMessage(
    window=screen.create_resource_object("window", window),
    client_type=screen.intern_atom("_NET_CLOSE_WINDOW"),
    data=(32, [X.CurrentTime, 2, 0, 0, 0]),  # 2: from a pager, the user's own request
)
root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
screen.sync()
