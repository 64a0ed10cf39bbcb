#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "BoxWatcher.h"

class ActionLog;
class Dice;
class QDialog;

// Answers every modal box that opens while it lives, each in a way drawn from
// the dice: a button clicked through the box's window, Enter, Space, Escape, a
// mnemonic letter, Alt+F4 or a close request, sometimes after a few keys that
// leave the box open (Tab, arrows, Ctrl+C, letters no button carries).
// "Recommencer ?" is only ever answered Oui or closed, so the game goes on.
// An error box is noted and dismissed: none should ever open.
class BoxResponder : public QObject
{
public:
    BoxResponder(Dice &dice, ActionLog &log);

    // Boxes seen so far, by caption.
    const QMap<QString, int> &answered() const { return m_answered; }
    // The texts of the error boxes that opened.
    const QStringList &errorBoxes() const { return m_errorBoxes; }

private:
    void respond(QWidget &open);
    void act(QDialog &box);
    void fidget(QDialog &box);
    void close(QDialog &box);
    void key(QDialog &box, int key, Qt::KeyboardModifiers modifiers = {});
    void click(QDialog &box, const char *buttonName);
    void note(const QDialog &box, const QString &what);

    Dice &m_dice;
    ActionLog &m_log;
    BoxWatcher m_watcher;
    QPointer<QDialog> m_current; // the box being answered, counted once
    QMap<QString, int> m_answered;
    QStringList m_errorBoxes;
};
