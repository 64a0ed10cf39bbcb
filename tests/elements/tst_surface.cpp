#include <QPainter>
#include <QTest>

#include "ElementSurface.h"
#include "SurfaceProbe.h"
#include "TElement.h"
#include "TFont.h"

// What a surface paints and what it hits: the pixels of dots, pictures and
// labels, the rectangles a change repaints, and the hit test.
class TestSurface : public QObject
{
    Q_OBJECT

private slots:
    void dotIsRedDiscOverWhatLiesBeneath_data();
    void dotIsRedDiscOverWhatLiesBeneath();
    void transparentLabelShowsPictureBetweenGlyphs();
    void opaqueLabelFillsItsBox();
    void movedLabelLeavesNoTrace_data();
    void movedLabelLeavesNoTrace();
    void hitTest_data();
    void hitTest();
    void findsElementsByNameWithoutCase();
    void hiddenContentIsMeasuredOnceBeforeTheFirstPaint();
    void pendingMeasurementFollowsMovesAndYieldsToAGivenSize();

private:
    static QImage pattern(QSize size);
};

namespace {

constexpr QRgb lime = qRgb(0, 255, 0);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);

TFont wordFont()
{
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = -19;
    font.Color = clBlack;
    return font;
}

TShape &addDot(ElementSurface &surface, const QRect &box)
{
    auto &dot = surface.add<TShape>(QStringLiteral("Shape1"));
    dot.setBounds(box);
    dot.setShape(TShape::stCircle);
    dot.setPenColor(clRed);
    dot.setBrushColor(clRed);
    return dot;
}

TImage &addPicture(ElementSurface &surface, const QImage &picture)
{
    auto &image = surface.add<TImage>(QStringLiteral("Image1"));
    image.setAutoSize(true);
    image.setPicture(picture);
    return image;
}

TLabel &addWord(ElementSurface &surface, const QString &caption, QPoint at)
{
    auto &label = surface.add<TLabel>(QStringLiteral("Label1"));
    label.setFont(wordFont());
    label.setTransparent(true);
    label.moveTo(at);
    label.setCaption(caption);
    return label;
}

int darkPixels(const QImage &image, const QRect &rect)
{
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    return dark;
}

// An element as large as a content the test sets, which notes every time it
// is measured and whether its window was being painted then.
class SizedToContent : public TElement
{
public:
    using TElement::TElement;

    void setContent(QSize content)
    {
        m_content = content;
        resizeToContent();
    }
    int measurements() const { return m_measurements; }
    bool measuredWhilePainting() const { return m_measuredWhilePainting; }

    void paint(QPainter &) const override {}
    QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }

protected:
    QSize measuredSize() const override
    {
        ++m_measurements;
        m_measuredWhilePainting |= surface().paintingActive();
        return m_content;
    }

private:
    QSize m_content;
    mutable int m_measurements = 0;
    mutable bool m_measuredWhilePainting = false;
};

} // namespace

// A picture whose every pixel differs from its neighbours, so a pixel that
// shows through can be told from any other.
QImage TestSurface::pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4 % 256, 40, y * 4 % 256));
    return image;
}

void TestSurface::dotIsRedDiscOverWhatLiesBeneath_data()
{
    QTest::addColumn<bool>("overPicture");
    QTest::newRow("over the background") << false;
    QTest::newRow("over a picture") << true;
}

void TestSurface::dotIsRedDiscOverWhatLiesBeneath()
{
    QFETCH(bool, overPicture);
    ElementSurface surface(clLime);
    surface.resize(60, 60);
    const QImage picture = pattern(QSize(60, 60));
    if (overPicture)
        addPicture(surface, picture);
    const QRect box(10, 10, 25, 25);
    addDot(surface, box);

    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto beneath = [&](int x, int y) { return overPicture ? picture.pixel(x, y) : lime; };

    // The disc touches all four sides of its box through the centre (12, 12)...
    const int cx = box.left() + 12, cy = box.top() + 12;
    QVERIFY(allPixels(shown, QRect(box.left(), cy, 25, 1), red));
    QVERIFY(allPixels(shown, QRect(cx, box.top(), 1, 25), red));
    // ...and no further.
    for (const QPoint outside : {QPoint(box.left() - 1, cy), QPoint(box.right() + 1, cy),
                                 QPoint(cx, box.top() - 1), QPoint(cx, box.bottom() + 1)})
        QCOMPARE(shown.pixel(outside), beneath(outside.x(), outside.y()));
    // The corners of the box show what lies beneath.
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        QCOMPARE(shown.pixel(corner), beneath(corner.x(), corner.y()));
}

void TestSurface::transparentLabelShowsPictureBetweenGlyphs()
{
    ElementSurface surface(clLime);
    surface.resize(300, 80);
    QImage picture(300, 80, QImage::Format_RGB32);
    picture.fill(blue);
    addPicture(surface, picture);
    const TLabel &word = addWord(surface, QStringLiteral("Quatrième de couverture"), QPoint(10, 10));

    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box = word.boundsRect();
    int pictureShows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // Black text blended over blue never has any green: green would be
            // the window's background showing through a box of its own.
            QCOMPARE(qGreen(pixel), 0);
            pictureShows += pixel == blue ? 1 : 0;
        }
    }
    QVERIFY(darkPixels(shown, box) > 20);
    QVERIFY(pictureShows > box.width() * box.height() / 2);
}

void TestSurface::opaqueLabelFillsItsBox()
{
    ElementSurface surface(clLime);
    surface.resize(300, 80);
    QImage picture(300, 80, QImage::Format_RGB32);
    picture.fill(blue);
    addPicture(surface, picture);
    TLabel &label = addWord(surface, QStringLiteral("Dos"), QPoint(10, 10));
    label.setTransparent(false);
    label.setColor(clWhite);

    const QImage shown = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect box = label.boundsRect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            QVERIFY(qBlue(shown.pixel(x, y)) == qRed(shown.pixel(x, y))); // white or grey, never blue
    QVERIFY(darkPixels(shown, box) > 5);
    QCOMPARE(shown.pixel(box.right() + 1, box.top()), blue);
}

void TestSurface::movedLabelLeavesNoTrace_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("moved") << QStringLiteral("move");
    QTest::newRow("shorter caption") << QStringLiteral("caption");
}

// The backing store is checked after only the invalidated rectangles have been
// repainted: whatever the label covered before must show the background again.
void TestSurface::movedLabelLeavesNoTrace()
{
    QFETCH(QString, change);
    ElementSurface surface(clLime);
    surface.resize(400, 120);
    TLabel &label = addWord(surface, QStringLiteral("Troisième essai"), QPoint(10, 10));
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    PaintWatcher paints(surface);
    paints.settle();
    const QRect before = label.boundsRect();
    QVERIFY(darkPixels(shownPixels(surface), before) > 20);

    if (change == QLatin1String("move"))
        label.moveTo({200, 60});
    else
        label.setCaption(QStringLiteral("Dos"));
    const QRect after = label.boundsRect();
    QVERIFY(after != before);
    QApplication::processEvents();

    QVERIFY(paints.region().contains(before));
    QVERIFY(paints.region().contains(after));
    const QImage shown = shownPixels(surface);
    QVERIFY(darkPixels(shown, after) > 5);
    for (const QRect &vacated : QRegion(before).subtracted(QRegion(after)))
        QVERIFY2(allPixels(shown, vacated, lime), qPrintable(QStringLiteral("trace left in (%1, %2) %3 x %4")
                                                                  .arg(vacated.x()).arg(vacated.y())
                                                                  .arg(vacated.width()).arg(vacated.height())));
}

void TestSurface::hitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("hit"); // empty: nothing

    // A at 10..29, B at 20..39 created after it, E under a hidden element at
    // 50..59, a disabled element at 70..79.
    QTest::newRow("top-left corner is inside") << QPoint(10, 10) << QStringLiteral("A");
    QTest::newRow("inside the lower one only") << QPoint(15, 25) << QStringLiteral("A");
    QTest::newRow("overlap: the later one") << QPoint(25, 25) << QStringLiteral("B");
    QTest::newRow("last pixel is inside") << QPoint(39, 39) << QStringLiteral("B");
    QTest::newRow("right edge is outside") << QPoint(40, 39) << QString();
    QTest::newRow("bottom edge is outside") << QPoint(39, 40) << QString();
    QTest::newRow("A's right edge, B above") << QPoint(30, 15) << QString();
    QTest::newRow("hidden element is skipped") << QPoint(55, 15) << QStringLiteral("E");
    QTest::newRow("disabled element is skipped") << QPoint(75, 15) << QString();
    QTest::newRow("left of everything") << QPoint(9, 10) << QString();
}

void TestSurface::hitTest()
{
    QFETCH(QPoint, point);
    QFETCH(QString, hit);
    ElementSurface surface(clLime);
    surface.add<TShape>(QStringLiteral("A")).setBounds({10, 10, 20, 20});
    surface.add<TShape>(QStringLiteral("B")).setBounds({20, 20, 20, 20});
    surface.add<TShape>(QStringLiteral("E")).setBounds({50, 10, 10, 10});
    auto &hidden = surface.add<TShape>(QStringLiteral("C"));
    hidden.setBounds({50, 10, 10, 10});
    hidden.setVisible(false);
    auto &disabled = surface.add<TShape>(QStringLiteral("D"));
    disabled.setBounds({70, 10, 10, 10});
    disabled.setEnabled(false);

    const TElement *element = surface.elementAt(point);
    QCOMPARE(element ? element->name() : QString(), hit);
}

void TestSurface::findsElementsByNameWithoutCase()
{
    ElementSurface surface(clLime);
    TLabel &word = surface.add<TLabel>(QStringLiteral("Label1"));
    surface.add<TLabel>(QStringLiteral("Label10"));
    QCOMPARE(surface.findElement(QStringLiteral("label1")), &word);
    QCOMPARE(surface.findElement(QStringLiteral("LABEL1")), &word);
    QCOMPARE(surface.findElement(QStringLiteral("Label2")), nullptr);
    QCOMPARE(surface.elements().size(), size_t(2));
    QCOMPARE(surface.elements().front().get(), &word);
}

// A hidden window measures nothing while it is built: each content is measured
// once, when the window is shown, before anything is painted, so the first
// paint already has every box in its place and nothing is painted twice.
void TestSurface::hiddenContentIsMeasuredOnceBeforeTheFirstPaint()
{
    ElementSurface surface(clLime);
    surface.resize(200, 100);
    auto &element = surface.add<SizedToContent>(QStringLiteral("Element1"));
    element.moveTo({10, 20});
    element.setContent({30, 40});
    element.setContent({50, 60});
    QCOMPARE(element.measurements(), 0);

    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    PaintWatcher paints(surface);
    QApplication::processEvents();
    QApplication::processEvents();
    QCOMPARE(paints.count(), 0);
    QCOMPARE(element.measurements(), 1);
    QVERIFY(!element.measuredWhilePainting());
    QCOMPARE(element.boundsRect(), QRect(10, 20, 50, 60));

    // Shown, a change is measured at once, so that its new box is repainted.
    element.setContent({70, 10});
    QCOMPARE(element.measurements(), 2);
    QApplication::processEvents();
    QVERIFY(paints.region().contains(QRect(10, 20, 70, 60)));
    QVERIFY(!element.measuredWhilePainting());
}

void TestSurface::pendingMeasurementFollowsMovesAndYieldsToAGivenSize()
{
    ElementSurface surface(clLime);
    auto &element = surface.add<SizedToContent>(QStringLiteral("Element1"));
    element.setContent({30, 40});
    element.moveTo({5, 6});
    QCOMPARE(element.measurements(), 0);
    QCOMPARE(element.boundsRect(), QRect(5, 6, 30, 40)); // asked for: measured now
    QCOMPARE(element.measurements(), 1);

    element.setContent({50, 60});
    element.setBounds({1, 2, 7, 8}); // the size given wins over the one pending
    QCOMPARE(element.boundsRect(), QRect(1, 2, 7, 8));
    QCOMPARE(element.measurements(), 1);
    QCOMPARE(surface.extent(), QSize(8, 10));
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
