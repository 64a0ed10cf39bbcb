// Desktops other than X11: no desktop-entry link to make, and the frame, the
// stacking and the clipboard as Qt knows them.
#include "ClipboardOwner.h"
#include "DesktopEntryLink.h"
#include "FrameExtents.h"
#include "WindowStacking.h"

#include <QWidget>
#include <QWindow>

void linkToDesktopEntry(QWidget &, const QByteArray &)
{
}

bool clipboardHeldHere()
{
    return true;
}

std::optional<QMargins> frameExtentsBeforeMapping(QWidget &window, std::function<void(const QMargins &)>)
{
    return window.windowHandle()->frameMargins();
}

void whenShownAgain(QWidget &, std::function<void(const QMargins &)>)
{
}

bool WindowStacking::readDisplayStacking()
{
    return false;
}

bool WindowStacking::askDisplay(QPoint, WindowPoint &) const
{
    return false;
}
