#include "DesktopEntryLink.h"
#include "OmbrelisApplication.h"
#include "PlatformChoice.h"
#include "ProgramWindows.h"

int main(int, char **argv)
{
    const QByteArray startupId = launchStartupId(); // before Qt takes it away
    choosePlatform();
    OmbrelisApplication application(argv[0]);

    // Both windows are built once, hidden, and are only shown and hidden from here on.
    ProgramWindows windows;
    linkToDesktopEntry(windows.board(), startupId);

    // Starts the first game, then centres the board. Not show(), which in a
    // browser would make it fill the page.
    windows.board().setVisible(true);
    application.exec();

    windows.board().hide();
    windows.help().hide();
    return 0; // the help window goes first, then the board
}
