// Desktops other than X11: no taskbar request and no desktop-entry link to
// make, and the clipboard is held when Qt says so.
#include <QClipboard>
#include <QGuiApplication>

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
    const QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard && clipboard->ownsClipboard();
}
