#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "Announcement.h"
#include "BoardDriver.h"
#include "BoardTestCase.h"
#include "KeyboardPlacement.h"
#include "SurfaceProbe.h"

// The words placed from the keyboard, sent through the board's window as a
// player types them: a digit takes a word, a digit puts it on a dot under the
// rule of a mouse drop, Escape puts it back, and everything else lets it go;
// each step is said to the screen reader.
class TestKeyboardPlacement : public BoardTestCase
{
    Q_OBJECT

private slots:
    void placesAsAMouseDropDoes();
    void coveredDotRefusesAndTheWordStaysTaken();
    void escapePutsItBack();
    void takenWordAndDotNumbersAreDrawnOnlyWhileTaken();
    void otherKeysLetGoAndDoWhatTheyDo_data();
    void otherKeysLetGoAndDoWhatTheyDo();
    void mousePressLetsGo();
    void otherWindowLetsGo();
    void digitsWithABoxOpenDoNothing();
    void digitsDuringAMouseDragDoNothing();
    void numberKeys_data();
    void numberKeys();

private:
    TForm1 &board() { return *m_board; }
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_board->windowHandle(), key, modifiers);
    }
    TLabel *taken() { return m_board->keyboardPlacement().takenWord(); }
    QString said() { return m_board->announcement().sentence(); }
    void verifyInColumn(int word) { QCOMPARE(board().word(word).boundsRect().topLeft(), TForm1::columnPosition(word)); }

};

// The word lands where a drop centres it, and the quiz records the same.
void TestKeyboardPlacement::placesAsAMouseDropDoes()
{
    TForm1 mouseBoard;
    QVERIFY(showBoard(mouseBoard));
    dropOnDot(mouseBoard, 2, 3);
    QVERIFY(showBoard(board()));

    type(Qt::Key_2);
    QCOMPARE(taken(), &board().word(2));
    QCOMPARE(said(), QString::fromUtf8("Page de présentation : choisis un point rouge, de 1 à 5."));
    verifyInColumn(2);
    type(Qt::Key_3);
    QCOMPARE(taken(), nullptr);
    QCOMPARE(said(), QString::fromUtf8("Page de présentation est sur le point rouge 3."));
    QCOMPARE(board().word(2).boundsRect(), mouseBoard.word(2).boundsRect());
    for (int dot = 1; dot <= 5; ++dot)
        QCOMPARE(board().quiz().answer(dot), mouseBoard.quiz().answer(dot));
    QCOMPARE(board().quiz().answer(3), 2);
}

void TestKeyboardPlacement::coveredDotRefusesAndTheWordStaysTaken()
{
    type(Qt::Key_1);
    type(Qt::Key_1);
    const QRect onDot = board().word(1).boundsRect();
    type(Qt::Key_4);
    type(Qt::Key_1);
    QCOMPARE(taken(), &board().word(4));
    QCOMPARE(said(), QString::fromUtf8("Le point rouge 1 est déjà pris."));
    verifyInColumn(4);
    QCOMPARE(board().quiz().answer(1), 1);
    // The taken word on its own dot: the dot is covered by it, as for a drop.
    type(Qt::Key_1); // leaves 4 taken: dot 1 still refuses
    type(Qt::Key_Escape);
    type(Qt::Key_1);
    type(Qt::Key_1);
    QCOMPARE(taken(), &board().word(1));
    QCOMPARE(board().word(1).boundsRect(), onDot);
    type(Qt::Key_2);
    QCOMPARE(taken(), nullptr);
    QCOMPARE(board().quiz().answer(2), 1);
    QCOMPARE(board().quiz().answer(1), 1); // a slot keeps its word, as after a drag
}

void TestKeyboardPlacement::escapePutsItBack()
{
    QSignalSpy scoreClicks(&board().scoreButton(), &QPushButton::clicked);
    type(Qt::Key_5);
    type(Qt::Key_Escape);
    QCOMPARE(taken(), nullptr);
    QCOMPARE(said(), QString::fromUtf8("Quatrième de couverture reste à sa place."));
    verifyInColumn(5);
    for (int dot = 1; dot <= 5; ++dot)
        QCOMPARE(board().quiz().answer(dot), 0);
    // Escape was the placement's: the next digit takes a word again.
    type(Qt::Key_3);
    QCOMPARE(taken(), &board().word(3));
    QCOMPARE(scoreClicks.count(), 0);
}

void TestKeyboardPlacement::takenWordAndDotNumbersAreDrawnOnlyWhileTaken()
{
    ElementSurface &surface = board().surface();
    const QRect dot = board().dot(4).boundsRect();
    const QImage before = surface.grab().toImage();

    type(Qt::Key_2);
    const QImage marked = surface.grab().toImage();
    int whiteInDot = 0;
    for (int y = dot.top(); y <= dot.bottom(); ++y)
        for (int x = dot.left(); x <= dot.right(); ++x)
            whiteInDot += marked.pixelColor(x, y) == Qt::white;
    QVERIFY2(whiteInDot > 10, "dot 4 shows its number");
    const QRect word = board().word(2).boundsRect();
    QVERIFY(marked.pixelColor(word.left() - 2, word.center().y()) != before.pixelColor(word.left() - 2, word.center().y()));

    type(Qt::Key_Escape);
    QCOMPARE(surface.grab().toImage(), before);
}

void TestKeyboardPlacement::otherKeysLetGoAndDoWhatTheyDo_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("focusMoves");
    QTest::addColumn<bool>("helpOpens");
    QTest::addColumn<bool>("scoreChecks");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << true << false << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << true << false << false;
    QTest::newRow("A") << int(Qt::Key_A) << false << true << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << false << false << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << false << false << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << false << false << false;
}

void TestKeyboardPlacement::otherKeysLetGoAndDoWhatTheyDo()
{
    QFETCH(int, key);
    QFETCH(bool, focusMoves);
    QFETCH(bool, helpOpens);
    QFETCH(bool, scoreChecks);
    BoxAnswerer boxes({Qt::Key_Return});
    QSignalSpy helpRequests(&board(), &TForm1::helpRequested);
    QSignalSpy scoreClicks(&board().scoreButton(), &QPushButton::clicked);
    board().scoreButton().setFocus();

    type(Qt::Key_1);
    // Shift, held for a digit on some keyboards, lets nothing go.
    QTest::keyPress(board().windowHandle(), Qt::Key_Shift);
    QTest::keyRelease(board().windowHandle(), Qt::Key_Shift);
    QCOMPARE(taken(), &board().word(1));
    type(Qt::Key(key));
    QCOMPARE(taken(), nullptr);
    verifyInColumn(1);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget() == &board().helpButton(), focusMoves);
    QCOMPARE(helpRequests.count(), helpOpens ? 1 : 0);
    QCOMPARE(scoreClicks.count(), scoreChecks ? 1 : 0);
    QCOMPARE(boxes.allAnswered(), scoreChecks);
}

void TestKeyboardPlacement::mousePressLetsGo()
{
    type(Qt::Key_1);
    pressAt(board(), QPoint(300, 320)); // the background: a press that starts nothing
    releaseAt(board(), QPoint(300, 320));
    QCOMPARE(taken(), nullptr);
    // A press on a word starts its drag as before.
    type(Qt::Key_1);
    dropOnDot(board(), 2, 2);
    QCOMPARE(taken(), nullptr);
    QCOMPARE(board().quiz().answer(2), 2);
    verifyInColumn(1);
}

void TestKeyboardPlacement::otherWindowLetsGo()
{
    type(Qt::Key_1);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(taken(), nullptr);
    QVERIFY(showBoard(board()));
    type(Qt::Key_2);
    QCOMPARE(taken(), &board().word(2)); // the digits still take words afterwards
}

void TestKeyboardPlacement::digitsWithABoxOpenDoNothing()
{
    bool typed = false;
    BoxWatcher watcher([&typed](QWidget &box) {
        if (typed || !box.isActiveWindow()) {
            box.activateWindow();
            return;
        }
        typed = true;
        QTest::keyClick(box.windowHandle(), Qt::Key_1);
        QTest::keyClick(box.windowHandle(), Qt::Key_2);
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
    });
    type(Qt::Key_Return); // SCORE
    QVERIFY(typed);
    QTRY_VERIFY(QApplication::activeWindow() == &board());
    QCOMPARE(taken(), nullptr);
    QCOMPARE(said(), QString::fromUtf8("Deuxième essai")); // the new attempt, once the box has closed
    for (int word = 1; word <= 5; ++word)
        verifyInColumn(word);
}

void TestKeyboardPlacement::digitsDuringAMouseDragDoNothing()
{
    pressAt(board(), centreOf(board().word(3)));
    QVERIFY(board().drag().isDragging());
    type(Qt::Key_1);
    type(Qt::Key_2);
    QCOMPARE(taken(), nullptr);
    releaseAt(board(), centreOf(board().dot(3)));
    QCOMPARE(board().quiz().answer(3), 3);
    QCOMPARE(board().quiz().answer(2), 0);
    verifyInColumn(1);
}

void TestKeyboardPlacement::numberKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<quint32>("virtualKey");
    QTest::addColumn<int>("number"); // 0: no number
    const int none = Qt::NoModifier;
    QTest::newRow("1") << int(Qt::Key_1) << none << 0u << 0u << 1;
    QTest::newRow("5 on the keypad") << int(Qt::Key_5) << int(Qt::KeypadModifier) << 0u << 0u << 5;
    QTest::newRow("Shift+3, a French keyboard's 3") << int(Qt::Key_3) << int(Qt::ShiftModifier) << 0u << 0u << 3;
    QTest::newRow("6") << int(Qt::Key_6) << none << 0u << 0u << 0;
    QTest::newRow("0") << int(Qt::Key_0) << none << 0u << 0u << 0;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 0u << 0u << 0;
    QTest::newRow("Alt+2") << int(Qt::Key_2) << int(Qt::AltModifier) << 0u << 0u << 0;
    // The main row of a French keyboard without Shift: & é " ' ( are 1 to 5
    // by the key's place, which each desktop gives its own way.
#ifdef Q_OS_WIN
    QTest::newRow("the key of 1, typing &") << int(Qt::Key_Ampersand) << none << 2u << quint32('1') << 1;
    QTest::newRow("the key of 5, typing (") << int(Qt::Key_ParenLeft) << none << 6u << quint32('5') << 5;
    QTest::newRow("& elsewhere") << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier) << 8u << quint32('7') << 0;
#else
    QTest::newRow("the key of 1, typing &") << int(Qt::Key_Ampersand) << none << 10u << 0x26u << 1;
    QTest::newRow("the key of 5, typing (") << int(Qt::Key_ParenLeft) << none << 14u << 0x28u << 5;
    QTest::newRow("& elsewhere") << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier) << 16u << 0x26u << 0;
#endif
}

void TestKeyboardPlacement::numberKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(quint32, virtualKey);
    QFETCH(int, number);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), scanCode, virtualKey, 0);
    const std::optional<int> read = KeyboardPlacement::numberOf(event);
    QCOMPARE(read.value_or(0), number);
}

QTEST_MAIN(TestKeyboardPlacement)
#include "tst_keyboardplacement.moc"
