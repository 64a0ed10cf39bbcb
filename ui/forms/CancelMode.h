#pragma once

#include <QEvent>

// A window that holds the mouse (a word being dragged) is told to give up its
// mode before a box takes over the input; it receives an event of this type.
QEvent::Type cancelModeEventType();

// Sends the cancel-mode event to the widget that grabs the mouse, or to the
// application when none does, then releases the grab in case that widget did
// not.
void cancelMouseMode();
