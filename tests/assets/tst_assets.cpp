#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>

#include <cmath>

#include "OmbrelisAssets.h"

// The pictures built into the program: the book photograph fits the board's
// dots, and the icon comes at the sizes of window decorations.
class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bookIsA24BitPictureOfTheBoardsSize_data();
    void bookIsA24BitPictureOfTheBoardsSize();
    void anArrowLeavesFromUnderEveryDot_data();
    void anArrowLeavesFromUnderEveryDot();
    void iconAtTheWindowSizes();
};

namespace {

const QString BookPath = QStringLiteral(":/ombrelis/book.png");

bool isArrowRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

} // namespace

void TestAssets::initTestCase()
{
    initOmbrelisAssets();
}

// The plain picture, and the one for screens at twice the density.
void TestAssets::bookIsA24BitPictureOfTheBoardsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x") << BookPath << QSize(333, 250);
    QTest::newRow("2x") << QStringLiteral(":/ombrelis/book@2x.png") << QSize(666, 500);
}

void TestAssets::bookIsA24BitPictureOfTheBoardsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    // The PNG header: bit depth 8, colour type 2 (red, green and blue, no alpha).
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(int(quint8(png.at(24))), 8);
    QCOMPARE(int(quint8(png.at(25))), 2);
    const QImage book(path);
    QCOMPARE(book.size(), size);
    QVERIFY(!book.hasAlphaChannel());
    // Either covers the board's picture, whatever the screen.
    QCOMPARE(book.deviceIndependentSize().toSize(), QSize(333, 250));
    QCOMPARE(bookPicture(size.width() / 333).size(), size);
}

// The dots' boxes relative to the picture's top-left corner; each dot covers
// the tail of its arrow, and the arrow comes out from under the disc.
void TestAssets::anArrowLeavesFromUnderEveryDot_data()
{
    QTest::addColumn<QPoint>("dotBox");
    QTest::newRow("dot 1, the page edges") << QPoint(72, 8);
    QTest::newRow("dot 2, the title page") << QPoint(232, 40);
    QTest::newRow("dot 3, the front cover") << QPoint(232, 224);
    QTest::newRow("dot 4, the spine") << QPoint(48, 216);
    QTest::newRow("dot 5, the back cover") << QPoint(16, 176);
}

void TestAssets::anArrowLeavesFromUnderEveryDot()
{
    QFETCH(QPoint, dotBox);
    const QImage book(BookPath);
    const QPointF centre = QPointF(dotBox) + QPointF(12.5, 12.5);
    QVERIFY2(isArrowRed(book.pixel(dotBox + QPoint(12, 12))), "no arrow tail under the dot");

    // Just outside the 25-pixel disc, the arrow shows in one direction only.
    int redOnRing = 0;
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const double angle = degrees * M_PI / 180;
        const QPoint at = (centre + QPointF(std::cos(angle), std::sin(angle)) * 16).toPoint();
        if (book.rect().contains(at) && isArrowRed(book.pixel(at)))
            ++redOnRing;
    }
    QVERIFY2(redOnRing >= 1 && redOnRing <= 6, qPrintable(QStringLiteral("%1 red points round the dot").arg(redOnRing)));
}

void TestAssets::iconAtTheWindowSizes()
{
    const QIcon icon = ombrelisIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QStringLiteral("no %1-pixel icon").arg(side)));
    // An open yellow book with a red spine down its middle.
    const QImage small = icon.pixmap(32, 32).toImage();
    QCOMPARE(small.size(), QSize(32, 32));
    QVERIFY(isArrowRed(small.pixel(16, 20)));
    const QRgb page = small.pixel(8, 20);
    QVERIFY(qRed(page) > 200 && qGreen(page) > 200 && qBlue(page) < 80);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
