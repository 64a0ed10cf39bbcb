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
