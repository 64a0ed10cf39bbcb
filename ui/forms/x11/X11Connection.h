#pragma once

#include <xcb/xcb.h>

// The program's connection to the X server, or none when the program runs on
// another platform (Wayland, offscreen), which also answers for X11 in Qt.
xcb_connection_t *x11Connection();

// The root window of the program's screen.
xcb_window_t x11Root(xcb_connection_t *connection);

// The atom of that name, made if the server does not know it yet; none on failure.
xcb_atom_t x11Atom(xcb_connection_t *connection, const char *name);
