#include <QScreen>
#include <QTest>

#include "BoardDriver.h"

// The board's first show centres its outer frame on the primary screen. CTest
// runs this test once per screen size (see CMakeLists.txt); the expected
// corner is looked up by the size of the screen the test was given.
class TestBoardCentring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void centredAtTheFirstShowOnly();
};

void TestBoardCentring::initTestCase()
{
    quietOffscreenNotes();
}

void TestBoardCentring::centredAtTheFirstShowOnly()
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QMap<QPair<int, int>, QPoint> expected{
        {{800, 600}, QPoint(31, 30)},
        {{1024, 768}, QPoint(143, 114)},
        {{640, 480}, QPoint(0, 0)}, // smaller than the window: never negative
    };
    const auto key = qMakePair(screen.width(), screen.height());
    QVERIFY2(expected.contains(key), "run with one of the screen files beside this test");

    // Where the window stood when the surface first painted: already centred.
    class FirstPaint : public QObject
    {
    public:
        explicit FirstPaint(TForm1 &board) : m_board(board) { board.surface().installEventFilter(this); }
        QList<QPoint> corner;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && corner.isEmpty())
                corner << m_board.frameGeometry().topLeft();
            return false;
        }

    private:
        TForm1 &m_board;
    };

    TForm1 board;
    board.move(113, 150); // a stored place is never used
    FirstPaint firstPaint(board);
    QVERIFY(showBoard(board));
    QCOMPARE(board.frameGeometry().topLeft(), expected.value(key));
    // It keeps its size, unless the screen is smaller: then it fits the screen.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(board.frameGeometry().size(), QSize(738, 539).boundedTo(room));
    QTRY_COMPARE(firstPaint.corner.size(), 1);
    QCOMPARE(firstPaint.corner.first(), expected.value(key));

    // Moved by the player, it stays there through minimising and restoring.
    board.move(3, 4);
    board.showMinimized();
    board.showNormal();
    QCOMPARE(board.pos(), QPoint(3, 4));
}

QTEST_MAIN(TestBoardCentring)
#include "tst_boardcentring.moc"
