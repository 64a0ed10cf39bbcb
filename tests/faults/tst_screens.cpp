#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "BoardDriver.h"
#include "BoardLayout.h"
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
    void bookPictureAsDetailedAsEveryScreen();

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

namespace {

// The mean difference of two pictures of one size, per colour channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    if (left.size() != right.size())
        return 255;
    qint64 sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * left.width() * left.height());
}

} // namespace

// On a screen of pixel ratio 2, the book is painted from its picture drawn at
// twice the size, pixel for pixel, not the plain one stretched; on a screen of
// ratio 1, from the plain one.
void TestScreens::bookPictureAsDetailedAsEveryScreen()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    const QImage plain(QStringLiteral(":/ombrelis/book.png"));
    const QImage dense(QStringLiteral(":/ombrelis/book@2x.png"));
    QCOMPARE(dense.size(), plain.size() * 2);
    // A part of the picture that no dot covers, on the board and in the picture.
    const QRect part(420, 100, 120, 130);
    const QRect inPicture = part.translated(-BoardLayout::Picture.to<QRect>().topLeft());
    const QImage plainPart = plain.copy(inPicture);
    const QImage densePart = dense.copy(QRect(inPicture.topLeft() * 2, inPicture.size() * 2));
    const QImage stretchedPart = plainPart.scaled(densePart.size());
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        board.move(screen->availableGeometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(board.screen(), screen);
        const QImage painted = board.surface().grab(part).toImage();
        const QString where = QStringLiteral("on %1 at ratio %2").arg(screen->name()).arg(screen->devicePixelRatio());
        if (screen->devicePixelRatio() >= 2) {
            QVERIFY2(meanDifference(painted, densePart) < 1, qPrintable(where));
            // The check tells the two apart: the stretched picture is far off.
            QVERIFY2(meanDifference(stretchedPart, densePart) > 2, qPrintable(where));
        } else {
            QVERIFY2(meanDifference(painted, plainPart) < 1, qPrintable(where));
        }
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
