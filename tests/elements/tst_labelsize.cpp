#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "ElementSurface.h"
#include "SurfaceProbe.h"
#include "TElement.h"
#include "TFont.h"

// How a label takes the size of its text, and the fonts the labels stand on.
class TestLabelSize : public QObject
{
    Q_OBJECT

private slots:
    void autoSize_data();
    void autoSize();
    void movingDoesNotMeasure();
    void sameCaptionDoesNothing();
    void standInFontKeepsTheLayoutsLineHeight_data();
    void standInFontKeepsTheLayoutsLineHeight();
    void everyWordIsAtLeastAsLargeAsADot_data();
    void everyWordIsAtLeastAsLargeAsADot();
};

namespace {

TFont comicFont(int pixels)
{
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = -pixels;
    font.Color = clBlack;
    return font;
}

QFontMetrics wordMetrics()
{
    return QFontMetrics(makeQFont(comicFont(19)));
}

int advance(const QString &text)
{
    return wordMetrics().horizontalAdvance(text);
}

} // namespace

void TestLabelSize::autoSize_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("startWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");

    const QFontMetrics metrics = wordMetrics();
    const int stop = 8 * metrics.averageCharWidth();
    QTest::newRow("empty: one blank") << QString() << false << 0 << advance(QStringLiteral(" ")) << 1;
    QTest::newRow("one line") << QStringLiteral("Tranche") << false << 0 << advance(QStringLiteral("Tranche")) << 1;
    QTest::newRow("line feed") << QStringLiteral("Dos\nTranche") << false << 0
                               << qMax(advance(QStringLiteral("Dos")), advance(QStringLiteral("Tranche"))) << 2;
    QTest::newRow("CR LF is one break") << QStringLiteral("Dos\r\nTranche") << false << 0
                                        << qMax(advance(QStringLiteral("Dos")), advance(QStringLiteral("Tranche")))
                                        << 2;
    QTest::newRow("tab to the next stop") << QStringLiteral("a\tb") << false << 0
                                          << (advance(QStringLiteral("a")) / stop + 1) * stop
                                                 + advance(QStringLiteral("b"))
                                          << 1;
    QTest::newRow("& is not shown") << QStringLiteral("&Aide") << false << 0 << advance(QStringLiteral("Aide")) << 1;
    QTest::newRow("&& shows one &") << QStringLiteral("A&&B") << false << 0 << advance(QStringLiteral("A&B")) << 1;
    QTest::newRow("no wrap: one long line") << QStringLiteral("Page de présentation") << false << 10
                                            << advance(QStringLiteral("Page de présentation")) << 1;

    // Wrapped at a width one pixel short of the whole text: two lines, and the
    // label narrows to the wider of them.
    const QString two = QStringLiteral("Page de présentation");
    QTest::newRow("wraps and narrows") << two << true << advance(two) - 1
                                       << qMax(advance(QStringLiteral("Page de")),
                                               advance(QStringLiteral("présentation")))
                                       << 2;
    QTest::newRow("wraps at the last fitting blank") << QStringLiteral("Dos Dos Dos") << true
                                                     << advance(QStringLiteral("Dos Dos"))
                                                     << advance(QStringLiteral("Dos Dos")) << 2;
    QTest::newRow("a word wider than the label widens it") << QStringLiteral("Quatrième") << true << 10
                                                           << advance(QStringLiteral("Quatrième")) << 1;
}

void TestLabelSize::autoSize()
{
    QFETCH(QString, caption);
    QFETCH(bool, wordWrap);
    QFETCH(int, startWidth);
    QFETCH(int, width);
    QFETCH(int, lines);

    ElementSurface surface(clLime);
    TLabel &label = surface.add<TLabel>(QStringLiteral("Label1"));
    label.setFont(comicFont(19));
    label.setWordWrap(wordWrap);
    label.setCaption(QStringLiteral("Dos")); // so that an empty caption is a change
    label.setBounds({7, 9, startWidth, 1});
    label.setCaption(caption);

    QCOMPARE(label.width(), width);
    QCOMPARE(label.height(), lines * wordMetrics().height());
    QCOMPARE(label.left(), 7);
    QCOMPARE(label.top(), 9);
}

void TestLabelSize::movingDoesNotMeasure()
{
    ElementSurface surface(clLime);
    TLabel &label = surface.add<TLabel>(QStringLiteral("Label1"));
    label.setFont(comicFont(19));
    label.setCaption(QStringLiteral("Dos"));
    label.setBounds({0, 0, 300, 5});
    label.moveTo({40, 50});
    QCOMPARE(label.boundsRect(), QRect(40, 50, 300, 5));
}

void TestLabelSize::sameCaptionDoesNothing()
{
    ElementSurface surface(clLime);
    surface.resize(300, 100);
    TLabel &label = surface.add<TLabel>(QStringLiteral("Label6"));
    label.setFont(comicFont(35));
    label.setTransparent(true);
    label.setCaption(QStringLiteral("Premier essai"));
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    PaintWatcher paints(surface);
    paints.settle();
    const QRect before = label.boundsRect();

    label.setCaption(QStringLiteral("Premier essai"));
    QApplication::processEvents();
    QCOMPARE(paints.count(), 0);
    QCOMPARE(label.boundsRect(), before);

    label.setCaption(QStringLiteral("Dernier essai"));
    QApplication::processEvents();
    QVERIFY(paints.count() > 0);
    QVERIFY(paints.region().contains(before));
}

// The named face is missing here; the stand-in, Comic Neue, takes the largest
// size whose line is no higher than the named face's line in the layouts.
void TestLabelSize::standInFontKeepsTheLayoutsLineHeight_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("layoutLine");
    QTest::newRow("words") << 19 << 26;
    QTest::newRow("banner") << 35 << 49;
}

void TestLabelSize::standInFontKeepsTheLayoutsLineHeight()
{
    QFETCH(int, pixels);
    QFETCH(int, layoutLine);
    const QFont font = makeQFont(comicFont(pixels));
    // The missing face is not even asked for: Qt would search fontconfig for
    // its substitutes at every size.
    QCOMPARE(font.families(), QStringList{QStringLiteral("Comic Neue")});
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Comic Neue"));
    const int line = QFontMetrics(font).height();
    QVERIFY2(line <= layoutLine, qPrintable(QString::number(line)));
    QFont larger = font;
    larger.setPixelSize(font.pixelSize() + 1);
    QVERIFY(QFontMetrics(larger).height() > layoutLine);
}

void TestLabelSize::everyWordIsAtLeastAsLargeAsADot_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("1") << QStringLiteral("Tranche");
    QTest::newRow("2") << QStringLiteral("Page de présentation");
    QTest::newRow("3") << QStringLiteral("Première de couverture");
    QTest::newRow("4") << QStringLiteral("Dos");
    QTest::newRow("5") << QStringLiteral("Quatrième de couverture");
}

// A word placed on a dot must cover it, or the dot would still take a second word.
void TestLabelSize::everyWordIsAtLeastAsLargeAsADot()
{
    QFETCH(QString, caption);
    ElementSurface surface(clLime);
    TLabel &word = surface.add<TLabel>(QStringLiteral("Label1"));
    word.setFont(comicFont(19));
    word.setCaption(caption);
    QVERIFY2(word.width() >= 25, qPrintable(QString::number(word.width())));
    QVERIFY2(word.height() >= 25, qPrintable(QString::number(word.height())));
}

QTEST_MAIN(TestLabelSize)
#include "tst_labelsize.moc"
