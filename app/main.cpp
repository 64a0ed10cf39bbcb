#include "BoardWindow.h"
#include "DesktopEntryLink.h"
#include "HelpWindow.h"
#include "OmbrelisApplication.h"

int main(int, char **argv)
{
    const QByteArray startupId = launchStartupId(); // before Qt takes it away
    OmbrelisApplication application(argv[0]);

    // Both windows are built once, hidden, the board first as the main window,
    // and are only shown and hidden from here on.
    TForm1 board;
    board.winId();
    linkToDesktopEntry(board, startupId);
    TForm2 help;
    board.setHelpWindow(&help);

    board.show(); // starts the first game, then centres the board
    application.exec();

    board.hide();
    help.hide();
    return 0; // the help window goes first, then the board
}
