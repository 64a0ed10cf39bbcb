#pragma once

#include <QObject>
#include <QPointer>

class QApplication;
class QWidget;

// In a browser, reads the game aloud through the page as a screen reader reads
// it on a desktop, from the same accessible names and roles: the task once,
// as the game starts; a box's or the help window's caption, texts and buttons
// as it opens; the control that takes the focus within a window; and each
// sentence said to the screen reader alone, as it appears. A window the focus
// comes back to is not read again: what changed in it is said by the sentence
// that follows.
class PageReader : public QObject
{
    Q_OBJECT

public:
    explicit PageReader(QApplication &application);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(QWidget *from, QWidget *to);

    QPointer<QWidget> m_firstWindow; // the board, whose task is read once
};
