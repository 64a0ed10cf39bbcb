// Desktops other than X11: no taskbar request and no desktop-entry link to
// make, and nobody to ask about the clipboard but Qt.
#include "ClipboardOwner.h"
#include "DesktopEntryLink.h"
#include "TaskbarEntry.h"

void leaveOutOfTaskbar(QWidget &)
{
}

void linkToDesktopEntry(QWidget &, const QByteArray &)
{
}

bool clipboardHeldHere()
{
    return true;
}
