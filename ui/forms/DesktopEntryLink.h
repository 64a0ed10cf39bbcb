#pragma once

#include <QByteArray>

class QWidget;

// Links the main window to the program's desktop entry, for the docks and the
// launch feedback of X11 desktops: the entry's name (the application's desktop
// file name, which KDE's task manager reads) and, when the program was started
// from its entry, the startup-notification id of that launch, which the window
// manager reads for the launch's time and feedback. Call it before the window
// is first mapped. Qt itself only ends the launch feedback.
void linkToDesktopEntry(QWidget &window, const QByteArray &startupId);

// The id a launcher hands over in DESKTOP_STARTUP_ID. Qt takes that variable
// out of the environment when it connects to the display, so this must be read
// before the application object exists.
inline QByteArray launchStartupId()
{
    return qgetenv("DESKTOP_STARTUP_ID");
}
