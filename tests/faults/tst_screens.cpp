#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "BoardDriver.h"
#include "Placement.h"

// The board on screens unlike the one it was laid out for. CTest runs this
// test once per screen file (see CMakeLists.txt); each case skips on the
// screens it is not about.
class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void smallScreenScrollsEveryElementIntoView();
    void storedLayoutOnEveryScreen();

private:
    static QScrollArea &scrollArea(TForm1 &board);
    static void verifyStoredLayout(TForm1 &board);
};

namespace {

// Everything that the board shows, by name, with its box on the surface.
QList<QPair<QString, QRect>> everything(const TForm1 &board)
{
    QList<QPair<QString, QRect>> all;
    for (int n = 1; n <= 5; ++n) {
        all << qMakePair(QStringLiteral("Shape%1").arg(n), board.dot(n).boundsRect());
        all << qMakePair(QStringLiteral("Label%1").arg(n), board.word(n).boundsRect());
    }
    all << qMakePair(QStringLiteral("Label6"), board.banner().boundsRect());
    all << qMakePair(QStringLiteral("Button1"), board.scoreButton().geometry());
    all << qMakePair(QStringLiteral("BitBtn1"), board.helpButton().geometry());
    return all;
}

} // namespace

void TestScreens::initTestCase()
{
    quietOffscreenNotes();
}

QScrollArea &TestScreens::scrollArea(TForm1 &board)
{
    auto *area = board.findChild<QScrollArea *>();
    Q_ASSERT(area);
    return *area;
}

void TestScreens::smallScreenScrollsEveryElementIntoView()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.width() >= BoardLayout::OuterWidth && screen.height() >= BoardLayout::OuterHeight)
        QSKIP("only on a screen smaller than the board");

    TForm1 board;
    QVERIFY(showBoard(board));
    QCOMPARE(board.frameGeometry().topLeft(), QPoint(0, 0));

    // The window fits the room the screen leaves it; no scroll bar is out of reach.
    QCOMPARE(board.frameGeometry().size(),
             QSize(BoardLayout::OuterWidth, BoardLayout::OuterHeight).boundedTo(
                 QGuiApplication::primaryScreen()->availableGeometry().size()));
    // The elements reach x = 653, wider than the screen; their 441 rows fit in its height.
    QScrollArea &area = scrollArea(board);
    QTRY_VERIFY(area.horizontalScrollBar()->isVisible());
    QCOMPARE(area.verticalScrollBar()->isVisible(), area.viewport()->height() < board.surface().extent().height());

    const QRect viewport = area.viewport()->rect();
    for (const auto &[name, box] : everything(board)) {
        area.horizontalScrollBar()->setValue(box.left());
        area.verticalScrollBar()->setValue(box.top());
        const QRect seen(board.surface().mapTo(area.viewport(), box.topLeft()), box.size());
        QVERIFY2(viewport.contains(seen), qPrintable(name));
    }

    // Scrolled to the far corner, a word still lands where it is dropped.
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    const int dot = 3;
    const QPoint onDot = centreOf(board.dot(dot));
    QVERIFY(area.viewport()->rect().contains(board.surface().mapTo(area.viewport(), onDot)));
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
    pressAt(board, centreOf(board.word(5)));
    area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
    area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
    moveTo(board, onDot);
    releaseAt(board, onDot);
    QCOMPARE(board.word(5).boundsRect().topLeft(),
             centredOn(board.dot(dot).boundsRect(), board.word(5).boundsRect().size()));
    QCOMPARE(board.quiz().answer(dot), 5);
}

void TestScreens::storedLayoutOnEveryScreen()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    verifyStoredLayout(board);

    // Carried to each of the other screens, at whatever pixel ratio, it stays the same.
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen == board.screen())
            continue;
        board.move(screen->geometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(board.screen(), screen);
        QCOMPARE(board.devicePixelRatioF(), screen->devicePixelRatio());
        verifyStoredLayout(board);
    }
}

// The stored places, a word in the column and the same word dropped on a dot.
void TestScreens::verifyStoredLayout(TForm1 &board)
{
    const QString where = QStringLiteral(" on %1 at ratio %2").arg(board.screen()->name()).arg(board.devicePixelRatioF());
    board.quiz().StartGame();
    for (int n = 1; n <= 5; ++n) {
        QVERIFY2(board.dot(n).boundsRect() == BoardLayout::Dots.at(n - 1).to<QRect>(), qPrintable(QStringLiteral("dot %1").arg(n) + where));
        QVERIFY2(board.word(n).boundsRect().topLeft() == TForm1::columnPosition(n),
                 qPrintable(QStringLiteral("word %1").arg(n) + where));
    }
    QCOMPARE(board.banner().boundsRect().topLeft(), QPoint(BoardLayout::BannerLeft, BoardLayout::BannerTop));
    QCOMPARE(board.scoreButton().geometry(), BoardLayout::ScoreButton.to<QRect>());
    QCOMPARE(board.helpButton().geometry(), BoardLayout::HelpButton.to<QRect>());
    const TElement *picture = board.surface().findElement(QStringLiteral("Image1"));
    QVERIFY(picture);
    QCOMPARE(picture->boundsRect(), BoardLayout::Picture.to<QRect>());

    // Hit-testing follows: the word lands centred on the dot it is dropped on.
    dropOnDot(board, 2, 2);
    QVERIFY2(board.word(2).boundsRect().topLeft()
                 == centredOn(board.dot(2).boundsRect(), board.word(2).boundsRect().size()),
             qPrintable(QStringLiteral("dropped word") + where));
    QCOMPARE(board.quiz().answer(2), 2);
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
