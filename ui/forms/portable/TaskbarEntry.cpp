// Desktops that are neither X11 nor Windows: no taskbar request to make.
#include "TaskbarEntry.h"

void leaveOutOfTaskbar(QWidget &)
{
}
