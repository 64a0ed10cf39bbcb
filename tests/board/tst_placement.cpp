#include <QTest>

#include "BoardWindow.h"
#include "Placement.h"
#include "TElement.h"

// Where a dropped word goes, and how words and dots are numbered.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void layoutWidthsGiveTheTable_data();
    void layoutWidthsGiveTheTable();
    void exactHalvesGoToEven_data();
    void exactHalvesGoToEven();
    void elementNumber_data();
    void elementNumber();
};

void TestPlacement::layoutWidthsGiveTheTable_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("dot");
    QTest::addColumn<QPoint>("expected");

    // The widths the named face gives the five words, and where each lands.
    const int widths[] = {72, 181, 205, 33, 221};
    const QPoint table[5][5] = {
        {{368, 32}, {528, 64}, {528, 248}, {344, 240}, {312, 200}},
        {{314, 32}, {474, 64}, {474, 248}, {290, 240}, {258, 200}},
        {{302, 32}, {462, 64}, {462, 248}, {278, 240}, {246, 200}},
        {{388, 32}, {548, 64}, {548, 248}, {364, 240}, {332, 200}},
        {{294, 32}, {454, 64}, {454, 248}, {270, 240}, {238, 200}},
    };
    for (int word = 0; word < 5; ++word)
        for (int dot = 0; dot < 5; ++dot)
            QTest::addRow("word %d on dot %d", word + 1, dot + 1) << widths[word] << BoardLayout::Dots.at(dot).to<QRect>() << table[word][dot];
}

void TestPlacement::layoutWidthsGiveTheTable()
{
    QFETCH(int, width);
    QFETCH(QRect, dot);
    QFETCH(QPoint, expected);
    QCOMPARE(centredOn(dot, QSize(width, 26)), expected);
}

void TestPlacement::exactHalvesGoToEven_data()
{
    QTest::addColumn<QRect>("dot");
    QTest::addColumn<QSize>("word");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("368.5 gives 368") << QRect(392, 32, 25, 25) << QSize(72, 26) << QPoint(368, 32);
    QTest::newRow("31.5 gives 32") << QRect(0, 32, 25, 25) << QSize(25, 26) << QPoint(0, 32);
    QTest::newRow("odd top: one less") << QRect(0, 33, 25, 25) << QSize(25, 26) << QPoint(0, 32);
    QTest::newRow("no half") << QRect(10, 10, 25, 25) << QSize(27, 25) << QPoint(9, 10);
    QTest::newRow("-2.5 gives -2") << QRect(0, 0, 25, 25) << QSize(30, 25) << QPoint(-2, 0);
    QTest::newRow("-3.5 gives -4") << QRect(0, 0, 25, 25) << QSize(32, 25) << QPoint(-4, 0);
}

void TestPlacement::exactHalvesGoToEven()
{
    QFETCH(QRect, dot);
    QFETCH(QSize, word);
    QFETCH(QPoint, expected);
    QCOMPARE(centredOn(dot, word), expected);
}

// With the font this desktop really has, every placement still covers the
// whole dot (so it takes no second word) and reaches no other dot.
void TestPlacement::elementNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number"); // 0: none
    QTest::newRow("word 1") << QStringLiteral("Label1") << 1;
    QTest::newRow("word 5") << QStringLiteral("Label5") << 5;
    QTest::newRow("dot 3") << QStringLiteral("Shape3") << 3;
    QTest::newRow("sixth character only") << QStringLiteral("Label14") << 1;
    QTest::newRow("too short") << QStringLiteral("Label") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("not a digit") << QStringLiteral("LabelX") << 0;
}

void TestPlacement::elementNumber()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QCOMPARE(::elementNumber(name).value_or(0), number);
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
