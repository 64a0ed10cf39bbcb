#pragma once

#include <functional>
#include <optional>

#include <QMargins>

class QWidget;

// The frame (border and title bar) that the window manager puts around a
// window, as the manager itself tells it. The window tree is read only under
// a manager that names no frame at all (i3), and only once the window is
// mapped: some managers fill the tree in only after they have shown the
// window.

// Asked before the window is first mapped, so that the window can be placed
// and sized with its frame from the start. None where the desktop cannot tell
// in advance: no window manager, one that does not answer such a request, or
// a platform where the compositor places the windows (Wayland). The window
// must have been created and not yet be mapped.
//
// Where none is told in advance but the frame is learnt once the window is
// framed (the manager's property, the tree under a manager that names none,
// or the title bar Qt draws itself on Wayland), `later`, if given, is called
// once, from the event loop, with that frame.
std::optional<QMargins> frameExtentsBeforeMapping(QWidget &window,
                                                  std::function<void(const QMargins &)> later = {});

// A window shown again goes where it was left, with its frame, under a
// manager that honours the window's own reference point. One that names no
// frame (i3) puts the frame's corner where the client's was instead. There
// `framed` is called once the window is mapped again, with the frame
// measured then, for the window to move back; elsewhere never.
void whenShownAgain(QWidget &window, std::function<void(const QMargins &)> framed);
