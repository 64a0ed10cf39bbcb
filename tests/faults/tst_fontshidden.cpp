#include <QFontInfo>
#include <QTest>

#include "BoardDriver.h"
#include "TFont.h"

// The board on a desktop without the handwriting face: CTest runs this test
// under fontconfig files that hide it (see CMakeLists.txt). The words then
// come in whatever face the desktop offers, yet each must still be large
// enough to cover a dot, and cover it when dropped there.
class TestFontsHidden : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theHandwritingFaceIsHidden();
    void everyWordCanCoverADot();
    void everyWordCoversEveryDotItIsDroppedOn();
};

void TestFontsHidden::initTestCase()
{
    quietOffscreenNotes();
}

// Otherwise the test would prove nothing.
void TestFontsHidden::theHandwritingFaceIsHidden()
{
    TForm1 board;
    const QString family = QFontInfo(makeQFont(board.word(1).font())).family();
    qInfo("the words are in %s", qPrintable(family));
    QVERIFY2(!family.contains(QLatin1String("Comic"), Qt::CaseInsensitive), qPrintable(family));
}

void TestFontsHidden::everyWordCanCoverADot()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    for (int n = 1; n <= 5; ++n) {
        const QSize size = board.word(n).boundsRect().size();
        QVERIFY2(size.width() >= 25 && size.height() >= 25,
                 qPrintable(QStringLiteral("word %1 is %2 x %3").arg(n).arg(size.width()).arg(size.height())));
    }
}

void TestFontsHidden::everyWordCoversEveryDotItIsDroppedOn()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    for (int n = 1; n <= 5; ++n) {
        board.quiz().StartGame(); // every word back in the column, every dot free
        for (int dot = 1; dot <= 5; ++dot) {
            dropOnDot(board, n, dot);
            const QRect word = board.word(n).boundsRect();
            const QString where = QStringLiteral("word %1 on dot %2").arg(n).arg(dot);
            QVERIFY2(word.contains(board.dot(dot).boundsRect()), qPrintable(where));
            QVERIFY2(board.quiz().answer(dot) == n, qPrintable(where));
            for (int other = 1; other <= 5; ++other)
                QVERIFY2(other == dot || !word.intersects(board.dot(other).boundsRect()),
                         qPrintable(where + QStringLiteral(" reaches dot %1").arg(other)));
        }
    }
}

QTEST_MAIN(TestFontsHidden)
#include "tst_fontshidden.moc"
