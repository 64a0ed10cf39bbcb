#include "ProgramWindows.h"

#include <QEvent>

ProgramWindows::ProgramWindows()
{
    m_board.winId(); // the main window's native window is made at once
    connect(&m_board, &TForm1::helpRequested, &m_help, &TForm2::showHelp);
    m_board.installEventFilter(this);
}

bool ProgramWindows::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_board && event->type() == QEvent::WindowStateChange) {
        if (m_board.isMinimized() && m_help.isVisible()) {
            m_helpHiddenWithBoard = true;
            m_help.hide();
        } else if (!m_board.isMinimized() && m_helpHiddenWithBoard) {
            m_helpHiddenWithBoard = false;
            m_help.setVisible(true); // as it was, not filling a browser's page
        }
    }
    return QObject::eventFilter(watched, event);
}
