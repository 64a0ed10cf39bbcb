#pragma once

#include <functional>
#include <optional>

#include <QMargins>

class QWidget;

// The frame (border and title bar) that the window manager puts around a
// window, as the manager itself tells it; never a guess from the window tree,
// which some managers fill in only after they have shown the window.

// Asked before the window is first mapped, so that the window can be placed
// and sized with its frame from the start. None where the desktop cannot tell
// in advance: no window manager, one that does not answer such a request, or
// a platform where the compositor places the windows (Wayland). The window
// must have been created and not yet be mapped.
//
// Where none is told in advance but the manager tells its frame once it has
// framed the window, `later`, if given, is called once, from the event loop,
// with that frame.
std::optional<QMargins> frameExtentsBeforeMapping(QWidget &window,
                                                  std::function<void(const QMargins &)> later = {});
