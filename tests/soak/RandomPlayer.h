#pragma once

#include <QPoint>
#include <QString>

class ActionLog;
class Dice;
class QWindow;
class TForm1;
class TForm2;

// A player who does anything at all to the board and the help window, through
// their windows as the desktop would deliver it: presses and drags from
// anywhere to anywhere (mostly on words and dots, so that words get placed),
// right-button releases and Escape in the middle of a drag, the keys of the
// board, SCORE, the help window opened, moved and closed, the board minimised
// and restored. One step is one such action, finished: every drag it starts
// also ends in it.
class RandomPlayer
{
public:
    RandomPlayer(TForm1 &board, TForm2 &help, Dice &dice, ActionLog &log);

    void step();

    // What went wrong inside the last step that the board's state cannot show
    // afterwards (the help window not following the board), or empty.
    const QString &fault() const { return m_fault; }

private:
    void drag();
    void click();
    void doubleClick();
    void rightClick();
    void pressKey();
    void clickScore();
    void clickHelp();
    void moveHelp();
    void closeHelp();
    void activateBoard();
    void minimiseAndRestore();

    void keyMidDrag();
    void sendKey(int key, Qt::KeyboardModifiers modifiers);
    // A point in the board window's coordinates, on a word, a dot, a button,
    // the help window or anywhere around.
    QPoint somewhere();
    QPoint onSurface(QPoint surfacePoint) const;
    QWindow *window() const;
    void note(const QString &what);

    TForm1 &m_board;
    TForm2 &m_help;
    Dice &m_dice;
    ActionLog &m_log;
    QString m_fault;
};
