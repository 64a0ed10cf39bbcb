#include <QFontInfo>
#include <QTest>

#include "BoardDriver.h"
#include "TFont.h"

// A word dropped on a dot covers that dot's whole box, and no other dot's,
// whatever face the words come in: CTest runs this test with the installed
// fonts and under fontconfig files that hide the handwriting face (see
// CMakeLists.txt), where the words take whatever face the desktop offers.
class TestWordsCoverDots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theWordsAreInTheConfiguredFace();
    void placedWordCoversItsDotOnly_data();
    void placedWordCoversItsDotOnly();
};

void TestWordsCoverDots::initTestCase()
{
    quietOffscreenNotes();
}

// Otherwise a run under a configuration that hides the face would prove nothing.
void TestWordsCoverDots::theWordsAreInTheConfiguredFace()
{
    TForm1 board;
    const QString family = QFontInfo(makeQFont(board.word(1).font())).family();
    qInfo("the words are in %s", qPrintable(family));
    const bool handwriting = family.contains(QLatin1String("Comic"), Qt::CaseInsensitive);
    QCOMPARE(handwriting, qEnvironmentVariableIsEmpty("OMBRELIS_HANDWRITING_HIDDEN"));
}

void TestWordsCoverDots::placedWordCoversItsDotOnly_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("dot");
    for (int word = 1; word <= 5; ++word)
        for (int dot = 1; dot <= 5; ++dot)
            QTest::addRow("word %d on dot %d", word, dot) << word << dot;
}

void TestWordsCoverDots::placedWordCoversItsDotOnly()
{
    QFETCH(int, word);
    QFETCH(int, dot);
    TForm1 board;
    QVERIFY(showBoard(board));
    const QSize size = board.word(word).boundsRect().size();
    QVERIFY2(size.width() >= 25 && size.height() >= 25,
             qPrintable(QStringLiteral("the word is %1 x %2").arg(size.width()).arg(size.height())));

    dropOnDot(board, word, dot);
    const QRect placed = board.word(word).boundsRect();
    QVERIFY(placed.contains(board.dot(dot).boundsRect()));
    QCOMPARE(board.quiz().answer(dot), word);
    for (int other = 1; other <= 5; ++other)
        QVERIFY2(other == dot || !placed.intersects(board.dot(other).boundsRect()),
                 qPrintable(QStringLiteral("it reaches dot %1").arg(other)));
}

QTEST_MAIN(TestWordsCoverDots)
#include "tst_wordscoverdots.moc"
