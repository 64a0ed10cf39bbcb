#pragma once

class QWidget;

// Asks the desktop to show no taskbar or pager entry for the window, so that
// the program keeps its one entry, the main window's. Call it each time the
// window is about to be mapped (from its show event): the window manager
// forgets the request when the window is hidden. Desktops that know no such
// request get none.
void leaveOutOfTaskbar(QWidget &window);
