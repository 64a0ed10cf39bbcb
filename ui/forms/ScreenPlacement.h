#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a window's outer top-left goes to be centred on a screen: the
// remainder of the division dropped, never at a negative offset.
QPoint centredTopLeft(const QRect &screen, QSize outerSize);

// The monitor of the program's active window (other than `besides`), or the
// primary screen when there is none.
QScreen *screenOfActiveWindow(const QWidget *besides = nullptr);

// Whether the desktop keeps the windows' places from the program, as Wayland
// does: there every window is at (0, 0) for the program, a global position is
// only a position in the window that receives the event, the compositor alone
// places windows, and only popups may grab the pointer.
bool windowPlacesHidden();
