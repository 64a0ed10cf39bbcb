#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "BoardDriver.h"
#include "BoardTestCase.h"

// The board's keyboard, sent through its window: moving the focus between the
// two buttons, clicking them, the help button's letter, and the keys that do
// nothing.
class TestBoardKeys : public BoardTestCase
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void enterClicksOnThePressSpaceOnTheRelease();
    void enterOnScoreChecksAndTheFocusComesBack();

};

void TestBoardKeys::keys_data()
{
    QTest::addColumn<bool>("fromHelp");   // the focus starts on the help button, else on SCORE
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("focusMoves");
    QTest::addColumn<bool>("helpOpens");

    const int none = Qt::NoModifier;
    for (const bool fromHelp : {false, true}) {
        const char *start = fromHelp ? "help" : "SCORE";
        QTest::addRow("%s: Tab", start) << fromHelp << int(Qt::Key_Tab) << none << true << false;
        QTest::addRow("%s: Shift+Tab", start) << fromHelp << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
                                              << true << false;
        QTest::addRow("%s: Ctrl+Tab", start) << fromHelp << int(Qt::Key_Tab) << int(Qt::ControlModifier) << false
                                             << false;
        QTest::addRow("%s: Alt+Tab", start) << fromHelp << int(Qt::Key_Tab) << int(Qt::AltModifier) << false
                                            << false;
        for (const auto &[key, name] : {std::pair{Qt::Key_Left, "Left"}, std::pair{Qt::Key_Right, "Right"},
                                        std::pair{Qt::Key_Up, "Up"}, std::pair{Qt::Key_Down, "Down"}})
            QTest::addRow("%s: %s", start, name) << fromHelp << int(key) << none << true << false;
        QTest::addRow("%s: a", start) << fromHelp << int(Qt::Key_A) << none << false << true;
        QTest::addRow("%s: Shift+A", start) << fromHelp << int(Qt::Key_A) << int(Qt::ShiftModifier) << false << true;
        QTest::addRow("%s: Alt+A", start) << fromHelp << int(Qt::Key_A) << int(Qt::AltModifier) << false << true;
        QTest::addRow("%s: Escape", start) << fromHelp << int(Qt::Key_Escape) << none << false << false;
        QTest::addRow("%s: F1", start) << fromHelp << int(Qt::Key_F1) << none << false << false;
    }
    QTest::newRow("help: Enter") << true << int(Qt::Key_Return) << none << false << true;
    QTest::newRow("help: keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << true;
    QTest::newRow("help: Shift+Enter") << true << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false << false;
    QTest::newRow("help: Ctrl+Enter") << true << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << false;
    QTest::newRow("help: Alt+Enter") << true << int(Qt::Key_Return) << int(Qt::AltModifier) << false << false;
    QTest::newRow("help: Space") << true << int(Qt::Key_Space) << none << false << true;
}

void TestBoardKeys::keys()
{
    QFETCH(bool, fromHelp);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, focusMoves);
    QFETCH(bool, helpOpens);

    QPushButton *score = &m_board->scoreButton();
    QPushButton *help = &m_board->helpButton();
    QPushButton *start = fromHelp ? help : score;
    QPushButton *other = fromHelp ? score : help;
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    QSignalSpy scoreClicks(score, &QPushButton::clicked);
    QSignalSpy helpRequests(m_board.get(), &TForm1::helpRequested);

    QTest::keyClick(m_board->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    if (helpOpens)
        QTRY_COMPARE(helpRequests.count(), 1); // the Alt mnemonic clicks a moment later, as it shows the button down
    QApplication::processEvents();

    QCOMPARE(helpRequests.count(), helpOpens ? 1 : 0);
    QCOMPARE(scoreClicks.count(), 0);
    if (!helpOpens)
        QCOMPARE(QApplication::focusWidget(), focusMoves ? other : start);
}

void TestBoardKeys::enterClicksOnThePressSpaceOnTheRelease()
{
    QPushButton &help = m_board->helpButton();
    help.setFocus();
    QSignalSpy clicks(&help, &QPushButton::clicked);

    QTest::keyPress(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    QTest::keyRelease(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);

    QTest::keyPress(m_board->windowHandle(), Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QTest::keyRelease(m_board->windowHandle(), Qt::Key_Space);
    QCOMPARE(clicks.count(), 2);
}

// The check's box takes the focus while it is open; closing it gives the
// focus back to SCORE, so Enter checks again.
void TestBoardKeys::enterOnScoreChecksAndTheFocusComesBack()
{
    BoxAnswerer boxes({Qt::Key_Return, Qt::Key_Return});
    QTest::keyClick(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(m_board->banner().caption(), QString::fromUtf8("Deuxième essai"));
    QTRY_VERIFY(QApplication::activeWindow() == m_board.get());
    QCOMPARE(QApplication::focusWidget(), &m_board->scoreButton());

    QTest::keyClick(m_board->windowHandle(), Qt::Key_Return);
    QCOMPARE(m_board->banner().caption(), QString::fromUtf8("Troisième essai"));
    QVERIFY(boxes.allAnswered());
    QCOMPARE(boxes.seen(), QStringList({QString::fromUtf8("Information|0 réponse juste sur 5  !"),
                                        QString::fromUtf8("Information|0 réponse juste sur 5  !")}));
}

QTEST_MAIN(TestBoardKeys)
#include "tst_boardkeys.moc"
