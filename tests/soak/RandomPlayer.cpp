#include "RandomPlayer.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "ActionLog.h"
#include "BoardWindow.h"
#include "Dice.h"
#include "ElementSurface.h"
#include "HelpWindow.h"
#include "TElement.h"

namespace {

QString describe(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// The middle of a widget, in the coordinates of its window.
QPoint centreInWindow(const QWidget &widget)
{
    return widget.mapTo(widget.window(), widget.rect().center());
}

} // namespace

RandomPlayer::RandomPlayer(TForm1 &board, TForm2 &help, Dice &dice, ActionLog &log)
    : m_board(board)
    , m_help(help)
    , m_dice(dice)
    , m_log(log)
{
}

void RandomPlayer::step()
{
    m_fault.clear();
    struct Action {
        int weight;
        void (RandomPlayer::*run)();
    };
    static const Action actions[] = {
        {40, &RandomPlayer::drag},         {8, &RandomPlayer::click},
        {3, &RandomPlayer::doubleClick},   {5, &RandomPlayer::rightClick},
        {14, &RandomPlayer::pressKey},     {8, &RandomPlayer::clickScore},
        {4, &RandomPlayer::clickHelp},     {3, &RandomPlayer::moveHelp},
        {4, &RandomPlayer::closeHelp},     {5, &RandomPlayer::activateBoard},
        {2, &RandomPlayer::minimiseAndRestore},
    };
    int total = 0;
    for (const Action &action : actions)
        total += action.weight;
    int roll = m_dice.below(total);
    for (const Action &action : actions) {
        if (roll < action.weight) {
            (this->*action.run)();
            return;
        }
        roll -= action.weight;
    }
}

void RandomPlayer::drag()
{
    QPoint at = somewhere();
    QString path = QStringLiteral("drag from %1").arg(describe(at));
    QTest::mousePress(window(), Qt::LeftButton, {}, at);
    const int moves = m_dice.between(0, 3);
    for (int i = 0; i < moves; ++i) {
        at = somewhere();
        path += QStringLiteral(" via %1").arg(describe(at));
        QTest::mouseMove(window(), at);
    }
    note(path);
    if (m_dice.chance(10))
        keyMidDrag();
    switch (m_dice.below(20)) {
    case 0:
    case 1:
    case 2:
        // A right-button release drops; the left button's release then does nothing.
        note(QStringLiteral("right press and release, then left release"));
        QTest::mousePress(window(), Qt::RightButton, {}, at);
        QTest::mouseRelease(window(), Qt::RightButton, {}, at);
        break;
    case 3:
    case 4:
    case 5:
        note(QStringLiteral("Escape, then left release"));
        sendKey(Qt::Key_Escape, {});
        break;
    default:
        note(QStringLiteral("left release"));
        break;
    }
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at);
}

void RandomPlayer::keyMidDrag()
{
    static const int keys[] = {Qt::Key_Tab, Qt::Key_Right, Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_X};
    const int key = m_dice.pick(keys);
    note(QStringLiteral("mid-drag key %1").arg(QKeySequence(key).toString()));
    sendKey(key, {});
}

void RandomPlayer::click()
{
    const QPoint at = somewhere();
    note(QStringLiteral("click at %1").arg(describe(at)));
    QTest::mouseClick(window(), Qt::LeftButton, {}, at);
}

void RandomPlayer::doubleClick()
{
    const QPoint at = somewhere();
    note(QStringLiteral("double click at %1").arg(describe(at)));
    QTest::mouseDClick(window(), Qt::LeftButton, {}, at);
}

void RandomPlayer::rightClick()
{
    const QPoint at = somewhere();
    note(QStringLiteral("right click at %1").arg(describe(at)));
    QTest::mouseClick(window(), Qt::RightButton, {}, at);
}

void RandomPlayer::pressKey()
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Key keys[] = {
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Right, Qt::NoModifier},  {Qt::Key_Up, Qt::NoModifier},         {Qt::Key_Down, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},  {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_A, Qt::NoModifier},      {Qt::Key_A, Qt::AltModifier},         {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Return, Qt::ShiftModifier},  {Qt::Key_Z, Qt::NoModifier},
    };
    const Key &chosen = m_dice.pick(keys);
    note(QStringLiteral("key %1").arg(QKeySequence(chosen.key | chosen.modifiers).toString()));
    sendKey(chosen.key, chosen.modifiers);
}

void RandomPlayer::clickScore()
{
    note(QStringLiteral("click SCORE"));
    QTest::mouseClick(m_board.windowHandle(), Qt::LeftButton, {}, centreInWindow(m_board.scoreButton()));
}

void RandomPlayer::clickHelp()
{
    note(QStringLiteral("click Aide"));
    QTest::mouseClick(m_board.windowHandle(), Qt::LeftButton, {}, centreInWindow(m_board.helpButton()));
}

void RandomPlayer::moveHelp()
{
    if (!m_help.isVisible())
        return;
    const QPoint to(m_dice.between(-100, 700), m_dice.between(-50, 500));
    note(QStringLiteral("help window moved to %1").arg(describe(to)));
    m_help.move(to);
}

void RandomPlayer::closeHelp()
{
    if (!m_help.isVisible())
        return;
    note(QStringLiteral("help window closed"));
    m_help.windowHandle()->close();
    if (m_help.isVisible())
        m_fault = QStringLiteral("a close request left the help window open");
}

// What the window manager does when the player clicks the board's frame.
void RandomPlayer::activateBoard()
{
    note(QStringLiteral("board activated"));
    m_board.raise();
    m_board.activateWindow();
}

void RandomPlayer::minimiseAndRestore()
{
    const bool helpShown = m_help.isVisible();
    note(QStringLiteral("board minimised and restored"));
    m_board.showMinimized();
    if (!m_board.isMinimized())
        m_fault = QStringLiteral("the board did not minimise");
    else if (m_help.isVisible())
        m_fault = QStringLiteral("the help window stayed on screen with the board minimised");
    m_board.showNormal();
    m_board.activateWindow();
    if (m_fault.isEmpty() && m_help.isVisible() != helpShown)
        m_fault = QStringLiteral("restoring the board did not bring the help window back as it was");
}

// Keys go where the desktop sends them: to the window that has the focus.
void RandomPlayer::sendKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWindow *focused = QGuiApplication::focusWindow();
    QTest::keyClick(focused ? focused : m_board.windowHandle(), Qt::Key(key), modifiers);
}

QPoint RandomPlayer::somewhere()
{
    const int roll = m_dice.below(100);
    if (roll < 35)
        return onSurface(m_dice.pointIn(m_board.word(m_dice.between(1, 5)).boundsRect()));
    if (roll < 70) {
        // A dot's square and the pixel around it, so its edges are tried too.
        const QRect dot = m_board.dot(m_dice.between(1, 5)).boundsRect();
        return onSurface(m_dice.pointIn(dot.adjusted(-1, -1, 0, 0)));
    }
    if (roll < 78) {
        const QPushButton &button = m_dice.chance(50) ? m_board.scoreButton() : m_board.helpButton();
        return onSurface(m_dice.pointIn(button.geometry()));
    }
    if (roll < 85 && m_help.isVisible())
        return m_board.mapFromGlobal(m_dice.pointIn(m_help.frameGeometry()));
    const QRect around = m_board.rect().adjusted(-40, -40, 40, 40);
    return m_dice.pointIn(around);
}

QPoint RandomPlayer::onSurface(QPoint surfacePoint) const
{
    return m_board.surface().mapTo(&m_board, surfacePoint);
}

QWindow *RandomPlayer::window() const
{
    return m_board.windowHandle();
}

void RandomPlayer::note(const QString &what)
{
    m_log.add(what);
}
