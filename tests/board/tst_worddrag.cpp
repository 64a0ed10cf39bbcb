#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "BoardDriver.h"
#include "BoardTestCase.h"
#include "CancelMode.h"
#include "HelpWindow.h"
#include "Placement.h"
#include "SurfaceProbe.h"

// The drag of words onto dots, driven through the board's window like a real
// mouse: which press starts a drag, the pointer during it, and every way it ends.
class TestWordDrag : public BoardTestCase
{
    Q_OBJECT

private slots:
    void cleanup();

    void clickOnAWordChangesNothing();
    void dropOnAFreeDot_data();
    void dropOnAFreeDot();
    void releasePointAgainstTheDotsSquare_data();
    void releasePointAgainstTheDotsSquare();
    void coveredDotRefuses();
    void movedWordFreesItsFirstDot();
    void refusedTargets_data();
    void refusedTargets();
    void helpWindowOverADotRefuses();
    void escapeCancelsAndIsUsedUp();
    void rightButtonReleaseDrops();
    void cancelMouseModeCancels();
    void overlappingWordsGiveTheHigherNumbered();
    void pressesThatStartNothing_data();
    void pressesThatStartNothing();
    void followingThePointerPaintsNothing();

private:
    TForm1 &board() { return *m_board; }
    QPoint column(int word) const { return TForm1::columnPosition(word); }
    void verifyIdle();
    void verifyNothingRecorded();

};

void TestWordDrag::cleanup()
{
    BoardTestCase::cleanup();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestWordDrag::verifyIdle()
{
    QVERIFY(!board().drag().isDragging());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(shownCursor(), Qt::ArrowCursor);
}

void TestWordDrag::verifyNothingRecorded()
{
    for (int dot = 1; dot <= 5; ++dot)
        QCOMPARE(board().quiz().answer(dot), 0);
    for (int word = 1; word <= 5; ++word)
        QCOMPARE(board().word(word).boundsRect().topLeft(), column(word));
}

// The press itself starts the drag; the first target is the word itself,
// which refuses.
void TestWordDrag::clickOnAWordChangesNothing()
{
    const QPoint onWord = centreOf(board().word(1));
    pressAt(board(), onWord);
    QVERIFY(board().drag().isDragging());
    QCOMPARE(board().drag().draggedWord(), &board().word(1));
    QCOMPARE(board().drag().target().element, &board().word(1));
    QCOMPARE(shownCursor(), Qt::ForbiddenCursor);
    QCOMPARE(QWidget::mouseGrabber(), &board().surface());

    releaseAt(board(), onWord);
    verifyIdle();
    verifyNothingRecorded();
}

void TestWordDrag::dropOnAFreeDot_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("dot");
    QTest::newRow("word 1 on dot 1") << 1 << 1;
    QTest::newRow("word 2 on dot 3") << 2 << 3;
    QTest::newRow("word 3 on dot 5") << 3 << 5;
    QTest::newRow("word 4 on dot 2") << 4 << 2;
    QTest::newRow("word 5 on dot 4") << 5 << 4;
}

void TestWordDrag::dropOnAFreeDot()
{
    QFETCH(int, word);
    QFETCH(int, dot);
    const QRect dotBox = board().dot(dot).boundsRect();
    const QSize size = board().word(word).boundsRect().size();

    pressAt(board(), centreOf(board().word(word)));
    moveTo(board(), centreOf(board().dot(dot)));
    QCOMPARE(board().drag().target().element, &board().dot(dot));
    QCOMPARE(shownCursor(), Qt::PointingHandCursor);
    QCOMPARE(board().word(word).boundsRect().topLeft(), column(word)); // the word waits for the drop

    releaseAt(board(), centreOf(board().dot(dot)));
    verifyIdle();
    QCOMPARE(board().word(word).boundsRect(), QRect(centredOn(dotBox, size), size));
    for (int d = 1; d <= 5; ++d)
        QCOMPARE(board().quiz().answer(d), d == dot ? word : 0);
}

void TestWordDrag::releasePointAgainstTheDotsSquare_data()
{
    QTest::addColumn<QPoint>("offset"); // from the dot's top-left corner
    QTest::addColumn<bool>("accepted");
    QTest::newRow("top-left corner, outside the disc") << QPoint(0, 0) << true;
    QTest::newRow("bottom-right corner, outside the disc") << QPoint(24, 24) << true;
    QTest::newRow("right edge") << QPoint(25, 12) << false;
    QTest::newRow("bottom edge") << QPoint(12, 25) << false;
    QTest::newRow("just left of it") << QPoint(-1, 12) << false;
}

void TestWordDrag::releasePointAgainstTheDotsSquare()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, accepted);
    const QPoint point = board().dot(1).boundsRect().topLeft() + offset;
    dragWord(board(), 1, point);
    verifyIdle();
    if (accepted) {
        QCOMPARE(board().word(1).boundsRect().topLeft(),
                 centredOn(board().dot(1).boundsRect(), board().word(1).boundsRect().size()));
        QCOMPARE(board().quiz().answer(1), 1);
    } else {
        verifyNothingRecorded();
    }
}

void TestWordDrag::coveredDotRefuses()
{
    dropOnDot(board(), 4, 2);
    const QRect word4 = board().word(4).boundsRect();
    QVERIFY(word4.contains(board().dot(2).boundsRect()));

    pressAt(board(), centreOf(board().word(1)));
    moveTo(board(), centreOf(board().dot(2)));
    QCOMPARE(board().drag().target().element, &board().word(4));
    QCOMPARE(shownCursor(), Qt::ForbiddenCursor);
    releaseAt(board(), centreOf(board().dot(2)));

    verifyIdle();
    QCOMPARE(board().word(1).boundsRect().topLeft(), column(1));
    QCOMPARE(board().word(4).boundsRect(), word4);
    QCOMPARE(board().quiz().answer(2), 4);
}

void TestWordDrag::movedWordFreesItsFirstDot()
{
    dropOnDot(board(), 1, 1);
    dropOnDot(board(), 1, 2);
    QCOMPARE(board().word(1).boundsRect().topLeft(),
             centredOn(board().dot(2).boundsRect(), board().word(1).boundsRect().size()));
    const int answers[] = {1, 1, 0, 0, 0};
    for (int dot = 1; dot <= 5; ++dot)
        QCOMPARE(board().quiz().answer(dot), answers[dot - 1]);

    pressAt(board(), centreOf(board().word(2)));
    moveTo(board(), centreOf(board().dot(1)));
    QCOMPARE(shownCursor(), Qt::PointingHandCursor);
    releaseAt(board(), centreOf(board().dot(1)));
    QCOMPARE(board().quiz().answer(1), 2);
}

void TestWordDrag::refusedTargets_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the picture") << QStringLiteral("picture");
    QTest::newRow("the background") << QStringLiteral("background");
    QTest::newRow("the banner") << QStringLiteral("banner");
    QTest::newRow("another word") << QStringLiteral("word");
    QTest::newRow("the SCORE button") << QStringLiteral("score");
    QTest::newRow("the help button") << QStringLiteral("help");
}

void TestWordDrag::refusedTargets()
{
    QFETCH(QString, where);
    const QMap<QString, QPoint> points{
        {QStringLiteral("picture"), QPoint(480, 150)},
        {QStringLiteral("background"), QPoint(200, 300)},
        {QStringLiteral("banner"), centreOf(board().banner())},
        {QStringLiteral("word"), centreOf(board().word(3))},
        {QStringLiteral("score"), board().scoreButton().geometry().center()},
        {QStringLiteral("help"), board().helpButton().geometry().center()},
    };
    const QPoint point = points.value(where);
    if (where == QLatin1String("picture"))
        QCOMPARE(board().surface().elementAt(point)->name(), QStringLiteral("Image1"));
    QSignalSpy scoreClicks(&board().scoreButton(), &QPushButton::clicked);
    QSignalSpy helpClicks(&board().helpButton(), &QPushButton::clicked);

    pressAt(board(), centreOf(board().word(1)));
    moveTo(board(), point);
    QCOMPARE(shownCursor(), Qt::ForbiddenCursor);
    releaseAt(board(), point);

    verifyIdle();
    verifyNothingRecorded();
    QCOMPARE(scoreClicks.count(), 0);
    QCOMPARE(helpClicks.count(), 0);
}

// The help window lies over the board: under the pointer is the help window,
// not the dot behind it.
void TestWordDrag::helpWindowOverADotRefuses()
{
    TForm2 help;
    help.showHelp();
    const QPoint dot = centreOf(board().dot(4));
    help.move(board().surface().mapToGlobal(dot) - QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    pressAt(board(), centreOf(board().word(1)));
    moveTo(board(), dot);
    QCOMPARE(board().drag().target().widget, &help);
    QCOMPARE(shownCursor(), Qt::ForbiddenCursor);
    releaseAt(board(), dot);
    verifyIdle();
    verifyNothingRecorded();
}

void TestWordDrag::escapeCancelsAndIsUsedUp()
{
    class KeyCounter : public QObject
    {
    public:
        int escapes = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
                ++escapes;
            return false;
        }
    } keys;
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    focused->installEventFilter(&keys);
    board().installEventFilter(&keys);

    pressAt(board(), centreOf(board().word(1)));
    moveTo(board(), centreOf(board().dot(1)));
    QCOMPARE(shownCursor(), Qt::PointingHandCursor);
    QTest::keyClick(board().windowHandle(), Qt::Key_Escape);
    verifyIdle();
    QCOMPARE(keys.escapes, 0);

    releaseAt(board(), centreOf(board().dot(1)));
    verifyIdle();
    verifyNothingRecorded();

    // Outside a drag, Escape reaches the focused button as usual.
    QTest::keyClick(board().windowHandle(), Qt::Key_Escape);
    QVERIFY(keys.escapes > 0);
}

void TestWordDrag::rightButtonReleaseDrops()
{
    const QPoint onDot = centreOf(board().dot(1));
    pressAt(board(), centreOf(board().word(1)));
    moveTo(board(), onDot);
    pressAt(board(), onDot, Qt::RightButton);
    QVERIFY(board().drag().isDragging());
    releaseAt(board(), onDot, Qt::RightButton);
    verifyIdle();
    const QPoint placed = board().word(1).boundsRect().topLeft();
    QCOMPARE(placed, centredOn(board().dot(1).boundsRect(), board().word(1).boundsRect().size()));
    QCOMPARE(board().quiz().answer(1), 1);

    // The left button's later release does nothing.
    releaseAt(board(), onDot);
    verifyIdle();
    QCOMPARE(board().word(1).boundsRect().topLeft(), placed);
}

void TestWordDrag::cancelMouseModeCancels()
{
    pressAt(board(), centreOf(board().word(2)));
    moveTo(board(), centreOf(board().dot(2)));
    QCOMPARE(shownCursor(), Qt::PointingHandCursor);
    cancelMouseMode();
    verifyIdle();
    releaseAt(board(), centreOf(board().dot(2)));
    verifyIdle();
    verifyNothingRecorded();
}

// Where two word boxes overlap, the later-created word lies on top and is the
// one picked up: in the column (where the boxes share a row when the words are
// more than 25 high) and on the dots (word 3 on dot 4 and word 5 on dot 3).
void TestWordDrag::overlappingWordsGiveTheHigherNumbered()
{
    QList<QPair<int, int>> pairs;
    if (board().word(1).boundsRect().intersects(board().word(2).boundsRect()))
        pairs << qMakePair(1, 2);
    dropOnDot(board(), 3, 4);
    dropOnDot(board(), 5, 3);
    QVERIFY2(board().word(3).boundsRect().intersects(board().word(5).boundsRect()),
             "words 3 and 5 on dots 4 and 3 should overlap");
    pairs << qMakePair(3, 5);

    for (const auto &[lower, higher] : std::as_const(pairs)) {
        const QRect shared = board().word(lower).boundsRect() & board().word(higher).boundsRect();
        for (const QPoint point : {shared.topLeft(), shared.bottomRight()}) {
            pressAt(board(), point);
            QCOMPARE(board().drag().draggedWord(), &board().word(higher));
            releaseAt(board(), point);
            verifyIdle();
        }
    }
}

void TestWordDrag::pressesThatStartNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    QTest::newRow("left on a dot") << QStringLiteral("dot") << int(Qt::LeftButton);
    QTest::newRow("left on the picture") << QStringLiteral("picture") << int(Qt::LeftButton);
    QTest::newRow("left on the banner") << QStringLiteral("banner") << int(Qt::LeftButton);
    QTest::newRow("left on the background") << QStringLiteral("background") << int(Qt::LeftButton);
    QTest::newRow("right on a word") << QStringLiteral("word") << int(Qt::RightButton);
}

void TestWordDrag::pressesThatStartNothing()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    const QMap<QString, QPoint> points{
        {QStringLiteral("dot"), centreOf(board().dot(3))},
        {QStringLiteral("picture"), QPoint(480, 150)},
        {QStringLiteral("banner"), centreOf(board().banner())},
        {QStringLiteral("background"), QPoint(200, 300)},
        {QStringLiteral("word"), centreOf(board().word(1))},
    };
    const QPoint point = points.value(where);
    const auto mouseButton = Qt::MouseButton(button);
    pressAt(board(), point, mouseButton);
    verifyIdle();
    moveTo(board(), centreOf(board().dot(1)));
    releaseAt(board(), centreOf(board().dot(1)), mouseButton);
    verifyIdle();
    verifyNothingRecorded();
}

// The dragged word stays as it is drawn: following the pointer is only a hit
// test and, when the answer changes, a new cursor.
void TestWordDrag::followingThePointerPaintsNothing()
{
    PaintWatcher paints(board().surface());
    pressAt(board(), centreOf(board().word(5)));
    paints.settle();
    const QPoint dot = board().dot(1).boundsRect().topLeft();
    for (int step = 0; step < 25; step += 4)
        moveTo(board(), dot + QPoint(step, step));
    for (int x = 150; x < 300; x += 30)
        moveTo(board(), QPoint(x, 320));
    QApplication::processEvents();
    QCOMPARE(paints.count(), 0);
    releaseAt(board(), QPoint(270, 320));
    verifyIdle();
}

QTEST_MAIN(TestWordDrag)
#include "tst_worddrag.moc"
