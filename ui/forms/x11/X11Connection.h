#pragma once

#include <initializer_list>

#include <xcb/xcb.h>

// The program's connection to the X server, or none when the program runs on
// another platform (Wayland, offscreen), which also answers for X11 in Qt.
xcb_connection_t *x11Connection();

// The root window of the program's screen.
xcb_window_t x11Root(xcb_connection_t *connection);

// The window of `window`'s ancestry that is a child of the root: the window
// manager's frame around it, or the window itself where nothing frames it;
// none when the server cannot tell.
xcb_window_t x11RootChildOf(xcb_connection_t *connection, xcb_window_t window);

// Asks for the atoms of these names together, made if the server does not know
// them yet: one round trip for all of them. x11Atom() then answers at once.
void x11InternAtoms(xcb_connection_t *connection, std::initializer_list<const char *> names);

// The atom of that name, made if the server does not know it yet; none on failure.
xcb_atom_t x11Atom(xcb_connection_t *connection, const char *name);
