#include <QTest>

#include "MessageLayout.h"
#include "ScreenPlacement.h"

// The box geometry from font metrics, checked against numbers worked by hand.
class TestMessageLayout : public QObject
{
    Q_OBJECT

private slots:
    void mulDivRounds_data();
    void mulDivRounds();
    void unitsFromMetrics();
    void confirmationBox();
    void noticeBoxWithTwoLines();
    void widerCaptionWidensEveryButton();
    void shortTextFollowsButtonRow();
    void boxWithoutButtons();
    void centring_data();
    void centring();
};

void TestMessageLayout::mulDivRounds_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << 8 << 6 << 4 << 12;
    QTest::newRow("quarter down") << 10 << 13 << 8 << 16;   // 16.25
    QTest::newRow("three quarters up") << 14 << 13 << 8 << 23; // 22.75
    QTest::newRow("half up") << 10 << 5 << 4 << 13;         // 12.5
    QTest::newRow("negative half away from zero") << -10 << 5 << 4 << -13;
    QTest::newRow("no overflow") << 2'000'000'000 << 4 << 8 << 1'000'000'000;
    QTest::newRow("zero") << 0 << 7 << 3 << 0;
}

void TestMessageLayout::mulDivRounds()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(mulDiv(a, b, c), expected);
}

void TestMessageLayout::unitsFromMetrics()
{
    const MessageUnits units = messageUnits(6, 13);
    QCOMPARE(units.horizontalMargin, 12);
    QCOMPARE(units.verticalMargin, 13);
    QCOMPARE(units.horizontalSpacing, 15);
    QCOMPARE(units.verticalSpacing, 16);
    QCOMPARE(units.minButtonWidth, 75);
    QCOMPARE(units.buttonHeight, 23);
    QCOMPARE(units.buttonGap, 6);
}

void TestMessageLayout::confirmationBox()
{
    const MessageLayout layout = layoutMessage({.charWidth = 6, .textHeight = 13, .textSize = QSize(80, 13),
                                                .hasIcon = true, .buttonCount = 2, .captionWidth = 30});
    QCOMPARE(layout.clientSize, QSize(180, 97));
    QCOMPARE(layout.iconRect, QRect(12, 13, 32, 32));
    QCOMPARE(layout.textRect, QRect(59, 13, 80, 13));
    QCOMPARE(layout.buttonRects, (QList<QRect>{QRect(12, 61, 75, 23), QRect(93, 61, 75, 23)}));
}

void TestMessageLayout::noticeBoxWithTwoLines()
{
    const MessageLayout layout = layoutMessage({.charWidth = 6, .textHeight = 13, .textSize = QSize(150, 26),
                                                .hasIcon = false, .buttonCount = 1, .captionWidth = 22});
    QCOMPARE(layout.clientSize, QSize(174, 91));
    QVERIFY(layout.iconRect.isEmpty());
    QCOMPARE(layout.textRect, QRect(12, 13, 150, 26));
    QCOMPARE(layout.buttonRects, QList<QRect>{QRect(49, 55, 75, 23)});
}

void TestMessageLayout::widerCaptionWidensEveryButton()
{
    const MessageLayout layout = layoutMessage({.charWidth = 6, .textHeight = 13, .textSize = QSize(80, 13),
                                                .hasIcon = true, .buttonCount = 2, .captionWidth = 100});
    // Row 2 × 100 + 6 = 206 is wider than icon and text (127).
    QCOMPARE(layout.clientSize, QSize(230, 97));
    QCOMPARE(layout.buttonRects, (QList<QRect>{QRect(12, 61, 100, 23), QRect(118, 61, 100, 23)}));
}

void TestMessageLayout::shortTextFollowsButtonRow()
{
    // "Recommencer ?" is narrower than the two buttons beside the icon.
    const MessageLayout layout = layoutMessage({.charWidth = 6, .textHeight = 13, .textSize = QSize(70, 13),
                                                .hasIcon = true, .buttonCount = 2, .captionWidth = 30});
    QCOMPARE(layout.clientSize.width(), 156 + 2 * 12);
    QCOMPARE(layout.textRect.topLeft(), QPoint(59, 13));
}

void TestMessageLayout::boxWithoutButtons()
{
    const MessageLayout layout = layoutMessage({.charWidth = 6, .textHeight = 13, .textSize = QSize(40, 13),
                                                .hasIcon = false, .buttonCount = 0, .captionWidth = 0});
    QCOMPARE(layout.clientSize, QSize(64, 13 + 23 + 16 + 26));
    QVERIFY(layout.buttonRects.isEmpty());
}

void TestMessageLayout::centring_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("primary") << QRect(0, 0, 800, 800) << QSize(181, 98) << QPoint(309, 351);
    QTest::newRow("second monitor") << QRect(1024, 0, 800, 600) << QSize(200, 100) << QPoint(1324, 250);
    QTest::newRow("wider than screen") << QRect(0, 0, 800, 800) << QSize(900, 100) << QPoint(0, 350);
    QTest::newRow("taller than monitor") << QRect(1024, 100, 800, 600) << QSize(100, 700) << QPoint(1374, 100);
}

void TestMessageLayout::centring()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(centredTopLeft(screen, outer), expected);
}

QTEST_APPLESS_MAIN(TestMessageLayout)
#include "tst_messagelayout.moc"
