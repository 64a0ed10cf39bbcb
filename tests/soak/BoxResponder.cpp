#include "BoxResponder.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "ActionLog.h"
#include "Dice.h"

BoxResponder::BoxResponder(Dice &dice, ActionLog &log)
    : m_dice(dice)
    , m_log(log)
    , m_watcher([this](QWidget &open) { respond(open); }, 0)
{
}

void BoxResponder::respond(QWidget &open)
{
    auto *box = qobject_cast<QDialog *>(&open);
    if (!box)
        return;
    if (box != m_current) {
        m_current = box;
        ++m_answered[box->windowTitle()];
    }
    if (auto *error = qobject_cast<QMessageBox *>(box)) {
        m_errorBoxes << error->text();
        note(*box, QStringLiteral("error box dismissed"));
        error->done(QMessageBox::Ok);
        return;
    }
    act(*box);
}

void BoxResponder::act(QDialog &box)
{
    if (m_dice.chance(25)) {
        fidget(box);
        return;
    }
    const bool confirmation = box.windowTitle() == QLatin1String("Confirmation");
    const QWidget *focused = box.focusWidget();
    const QLatin1String positive(confirmation ? "Yes" : "OK");
    const bool onPositive = focused && focused->objectName() == positive;
    switch (m_dice.below(7)) {
    case 0:
        click(box, confirmation ? "Yes" : "OK");
        break;
    case 1:
        // Enter and Space press the focused button, which Tab may have moved to Non.
        if (onPositive)
            key(box, m_dice.chance(50) ? Qt::Key_Return : Qt::Key_Enter);
        else
            click(box, confirmation ? "Yes" : "OK");
        break;
    case 2:
        if (onPositive)
            key(box, Qt::Key_Space);
        else
            close(box);
        break;
    case 3:
        // Escape is the cancel button: Non in the confirmation box.
        if (confirmation)
            key(box, Qt::Key_O, m_dice.chance(50) ? Qt::AltModifier : Qt::NoModifier);
        else
            key(box, Qt::Key_Escape);
        break;
    case 4:
        key(box, Qt::Key_F4, Qt::AltModifier);
        break;
    case 5:
        if (confirmation)
            key(box, Qt::Key_O, m_dice.chance(50) ? Qt::ShiftModifier : Qt::NoModifier);
        else
            click(box, "OK");
        break;
    default:
        close(box);
        break;
    }
}

// Keys that leave the box open.
void BoxResponder::fidget(QDialog &box)
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Key keys[] = {
        {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::NoModifier},     {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},      {Qt::Key_Up, Qt::NoModifier},
        {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_X, Qt::NoModifier},         {Qt::Key_K, Qt::AltModifier},
        {Qt::Key_Return, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::ControlModifier},
    };
    const Key &chosen = m_dice.pick(keys);
    key(box, chosen.key, chosen.modifiers);
}

void BoxResponder::close(QDialog &box)
{
    note(box, QStringLiteral("close request"));
    box.windowHandle()->close();
}

void BoxResponder::key(QDialog &box, int key, Qt::KeyboardModifiers modifiers)
{
    note(box, QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString()));
    QTest::keyClick(box.windowHandle(), Qt::Key(key), modifiers);
}

void BoxResponder::click(QDialog &box, const char *buttonName)
{
    note(box, QStringLiteral("click %1").arg(QLatin1String(buttonName)));
    const auto *button = box.findChild<QPushButton *>(QLatin1String(buttonName));
    if (!button) {
        close(box);
        return;
    }
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, button->mapTo(&box, button->rect().center()));
}

void BoxResponder::note(const QDialog &box, const QString &what)
{
    m_log.add(QStringLiteral("box \"%1\": %2").arg(box.windowTitle(), what));
}
