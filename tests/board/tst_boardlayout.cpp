#include <QFontMetrics>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "BoardDriver.h"
#include "TFont.h"

// The board as built and first shown: its elements, their order and places,
// the buttons, the focus, and the window around them.
class TestBoardLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void elementsInCreationOrder();
    void storedPlaces_data();
    void storedPlaces();
    void dotsAreRedCircles();
    void wordsTakeTheSizeOfTheirText();
    void firstFrameShowsTheWordColumn();
    void buttons();
    void helpGlyphStandsOutInEveryScheme_data();
    void helpGlyphStandsOutInEveryScheme();
    void onlyTheButtonsTakeTheFocus();
    void scoreHasTheFirstFocus();
    void bannerFollowsItsTextFromItsLeftEdge();
    void windowFrame();
    void shrinkingScrollsMaximisingKeepsPlaces();
};

namespace {

TFont comicFont(int pixels, bool underline = false)
{
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = -pixels;
    font.Underline = underline;
    font.Color = clBlack;
    return font;
}

QRect boxOf(const TForm1 &board, const QString &name)
{
    const TElement *element = board.surface().findElement(name);
    return element ? element->boundsRect() : QRect();
}

} // namespace

void TestBoardLayout::initTestCase()
{
    quietOffscreenNotes();
}

void TestBoardLayout::elementsInCreationOrder()
{
    TForm1 board;
    QStringList names;
    for (const auto &element : board.surface().elements())
        names << element->name();
    QCOMPARE(names, QStringList({"Image1", "Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Label1", "Label2",
                                 "Label3", "Label4", "Label5", "Label6"}));
    const auto &elements = board.surface().elements();
    QVERIFY(dynamic_cast<const TImage *>(elements[0].get()));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(dynamic_cast<const TShape *>(elements[i].get()));
    for (int i = 6; i <= 11; ++i)
        QVERIFY(dynamic_cast<const TLabel *>(elements[i].get()));
}

void TestBoardLayout::storedPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    QTest::newRow("picture, the size of the book photograph") << QStringLiteral("Image1") << QRect(320, 24, 333, 250);
    QTest::newRow("dot 1") << QStringLiteral("Shape1") << QRect(392, 32, 25, 25);
    QTest::newRow("dot 2") << QStringLiteral("Shape2") << QRect(552, 64, 25, 25);
    QTest::newRow("dot 3") << QStringLiteral("Shape3") << QRect(552, 248, 25, 25);
    QTest::newRow("dot 4") << QStringLiteral("Shape4") << QRect(368, 240, 25, 25);
    QTest::newRow("dot 5") << QStringLiteral("Shape5") << QRect(336, 200, 25, 25);
}

void TestBoardLayout::storedPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    TForm1 board;
    QCOMPARE(boxOf(board, name), box);
}

void TestBoardLayout::dotsAreRedCircles()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    const QImage shown = board.surface().grab().toImage();
    for (int n = 1; n <= 5; ++n) {
        const TShape &dot = board.dot(n);
        QCOMPARE(dot.figureRect(), QRect(0, 0, 25, 25));
        const QPoint centre = dot.boundsRect().topLeft() + QPoint(12, 12);
        QCOMPARE(shown.pixel(centre), qRgb(255, 0, 0));
    }
}

void TestBoardLayout::wordsTakeTheSizeOfTheirText()
{
    TForm1 board;
    const QFontMetrics words(makeQFont(comicFont(19)));
    const QStringList captions = {"Tranche", "Page de présentation", "Première de couverture", "Dos",
                                  "Quatrième de couverture"};
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(board.word(n).caption(), captions[n - 1]);
        QCOMPARE(board.word(n).boundsRect().size(), QSize(words.horizontalAdvance(captions[n - 1]), words.height()));
    }
    const QFontMetrics banner(makeQFont(comicFont(35, true)));
    QCOMPARE(board.banner().caption(), QStringLiteral("Premier essai"));
    QCOMPARE(board.banner().boundsRect(),
             QRect(216, 392, banner.horizontalAdvance(QStringLiteral("Premier essai")), banner.height()));
}

// Watches the first paint of the surface: the words must already stand in
// the word column there, never at the places the stored layout gives them.
void TestBoardLayout::firstFrameShowsTheWordColumn()
{
    class FirstPaint : public QObject
    {
    public:
        explicit FirstPaint(TForm1 &board) : m_board(board) { board.surface().installEventFilter(this); }
        QList<QPoint> places;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && places.isEmpty())
                for (int n = 1; n <= 5; ++n)
                    places << m_board.word(n).boundsRect().topLeft();
            return false;
        }

    private:
        TForm1 &m_board;
    };

    TForm1 board;
    FirstPaint firstPaint(board);
    QVERIFY(showBoard(board));
    QTRY_COMPARE(firstPaint.places.size(), 5);
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(firstPaint.places[n - 1], QPoint(48, 25 * n + 15));
        QCOMPARE(TForm1::columnPosition(n), QPoint(48, 25 * n + 15));
    }
}

void TestBoardLayout::buttons()
{
    TForm1 board;
    QPushButton &score = board.scoreButton();
    QPushButton &help = board.helpButton();
    QCOMPARE(score.objectName(), QStringLiteral("Button1"));
    QCOMPARE(score.geometry(), QRect(504, 360, 137, 81));
    QCOMPARE(score.text(), QStringLiteral("SCORE"));
    QCOMPARE(help.objectName(), QStringLiteral("BitBtn1"));
    QCOMPARE(help.geometry(), QRect(24, 384, 113, 49));
    QCOMPARE(help.text(), QStringLiteral("&Aide"));
    // Children of the surface: above every drawn element, scrolled with them.
    QCOMPARE(score.parentWidget(), &board.surface());
    QCOMPARE(help.parentWidget(), &board.surface());
    QCOMPARE(score.font(), makeQFont(comicFont(32)));
    QCOMPARE(help.font(), makeQFont(comicFont(16)));
}

void TestBoardLayout::helpGlyphStandsOutInEveryScheme_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("link");
    QTest::newRow("light") << QColor(239, 239, 239) << QColor(Qt::black) << QColor(0, 0, 255);
    QTest::newRow("dark") << QColor(49, 54, 59) << QColor(252, 252, 252) << QColor(41, 128, 185);
    QTest::newRow("dark, navy links") << QColor(53, 53, 53) << QColor(Qt::white) << QColor(0, 0, 128);
    QTest::newRow("high contrast") << QColor(Qt::black) << QColor(Qt::yellow) << QColor(0, 255, 255);
}

// The question mark left of "Aide" is read as well as the caption, whatever
// the desktop's colour scheme.
void TestBoardLayout::helpGlyphStandsOutInEveryScheme()
{
    QFETCH(QColor, face);
    QFETCH(QColor, text);
    QFETCH(QColor, link);
    TForm1 board;
    QPushButton &help = board.helpButton();
    QPalette scheme = help.palette();
    scheme.setColor(QPalette::Button, face);
    scheme.setColor(QPalette::ButtonText, text);
    scheme.setColor(QPalette::Link, link);
    help.setPalette(scheme);
    const QImage shown = help.grab().toImage();

    // Inside the frame, the first column that is not button face starts the glyph.
    const QRect inside = shown.rect().adjusted(4, 4, -5, -5);
    int glyphLeft = -1;
    for (int x = inside.left(); x <= inside.right() && glyphLeft < 0; ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            if (shown.pixel(x, y) != face.rgb()) {
                glyphLeft = x;
                break;
            }
    QVERIFY(glyphLeft >= 0);
    double best = 1;
    for (int x = glyphLeft; x < glyphLeft + 10; ++x)
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            best = qMax(best, contrastRatio(QColor(shown.pixel(x, y)), face));
    QVERIFY2(best >= 3.0, qPrintable(QString::number(best)));
}

void TestBoardLayout::onlyTheButtonsTakeTheFocus()
{
    TForm1 board;
    QList<QWidget *> focusable;
    for (QWidget *widget : board.findChildren<QWidget *>())
        if (widget->focusPolicy() & Qt::TabFocus)
            focusable << widget;
    QCOMPARE(focusable.size(), 2);
    QVERIFY(focusable.contains(&board.scoreButton()));
    QVERIFY(focusable.contains(&board.helpButton()));
}

void TestBoardLayout::scoreHasTheFirstFocus()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    QCOMPARE(QApplication::focusWidget(), &board.scoreButton());
    QCOMPARE(board.scoreButton().nextInFocusChain(), &board.helpButton());
}

void TestBoardLayout::bannerFollowsItsTextFromItsLeftEdge()
{
    TForm1 board;
    const QFontMetrics metrics(makeQFont(comicFont(35, true)));
    for (const char *text : {"Deuxième essai", "Dos", "Troisième essai", "Premier essai"}) {
        const QString caption = QString::fromUtf8(text);
        board.banner().setCaption(caption);
        QCOMPARE(board.banner().boundsRect(), QRect(216, 392, metrics.horizontalAdvance(caption), metrics.height()));
    }
}

void TestBoardLayout::windowFrame()
{
    TForm1 board;
    QCOMPARE(board.windowTitle(), QStringLiteral("Ombrelis"));
    QCOMPARE(board.objectName(), QStringLiteral("Form1"));
    QVERIFY(showBoard(board));
    QCOMPARE(board.frameGeometry().size(), QSize(738, 539));
    const Qt::WindowFlags flags = board.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The elements fit the client area: no scroll bar at the layout's size.
    auto *scroll = board.findChild<QScrollArea *>();
    QVERIFY(scroll);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

void TestBoardLayout::shrinkingScrollsMaximisingKeepsPlaces()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    const QRect dot = board.dot(2).boundsRect();
    const QRect score = board.scoreButton().geometry();
    auto *scroll = board.findChild<QScrollArea *>();

    board.resize(300, 200);
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(board.dot(2).boundsRect(), dot);
    QCOMPARE(board.scoreButton().geometry(), score);
    // Scrolled to the end, the SCORE button comes fully into view.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QRect visible(-board.surface().pos(), scroll->viewport()->size());
    QVERIFY(visible.contains(score));

    board.showMaximized();
    QTRY_VERIFY(board.isMaximized());
    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
    QCOMPARE(board.surface().pos(), QPoint(0, 0));
    QCOMPARE(board.dot(2).boundsRect(), dot);
    QCOMPARE(board.scoreButton().geometry(), score);
}

QTEST_MAIN(TestBoardLayout)
#include "tst_boardlayout.moc"
