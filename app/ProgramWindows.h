#pragma once

#include <QObject>

#include "BoardWindow.h"
#include "HelpWindow.h"

// The program's two windows, built once, hidden, the board first as the main
// window; and the rules that tie them together: the help button shows the
// help window, and the windows go together, so minimising the board hides
// the help window too and restoring the board brings it back. Destroyed in
// reverse order: the help window first, then the board.
class ProgramWindows : public QObject
{
    Q_OBJECT

public:
    ProgramWindows();

    TForm1 &board() { return m_board; }
    TForm2 &help() { return m_help; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TForm1 m_board;
    TForm2 m_help;
    bool m_helpHiddenWithBoard = false;
};
