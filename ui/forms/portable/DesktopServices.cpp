// Desktops other than X11: no taskbar request and no desktop-entry link to
// make, the frame as Qt knows it, and nobody to ask about the clipboard
// but Qt.
#include "ClipboardOwner.h"
#include "DesktopEntryLink.h"
#include "FrameExtents.h"
#include "TaskbarEntry.h"

#include <QWidget>
#include <QWindow>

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

std::optional<QMargins> frameExtentsBeforeMapping(QWidget &window)
{
    return window.windowHandle()->frameMargins();
}

void whenFrameExtentsKnown(QWidget &, std::function<void(const QMargins &)>)
{
}
