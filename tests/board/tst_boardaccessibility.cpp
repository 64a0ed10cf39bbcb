#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "BoardDriver.h"
#include "BoardTestCase.h"

// What assistive technology reads of the board: every drawn element as an
// object with its kind, a French name and its place on the screen, the
// buttons after them. (That the changes are announced needs a listening
// accessibility bus: the end-to-end test reads them.)
class TestBoardAccessibility : public BoardTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyElementIsReadInOrder();
    void elementsAreWhereTheyAreDrawn();

private:
    QAccessibleInterface *surfaceInterface() const
    {
        return QAccessible::queryAccessibleInterface(&m_board->surface());
    }

};

namespace {

bool isDescendant(QAccessibleInterface *ancestor, QAccessibleInterface *wanted)
{
    for (int i = 0; i < ancestor->childCount(); ++i) {
        QAccessibleInterface *child = ancestor->child(i);
        if (child == wanted || (child && isDescendant(child, wanted)))
            return true;
    }
    return false;
}

QRect onScreen(const TForm1 &board, const TElement &element)
{
    return QRect(board.surface().mapToGlobal(element.boundsRect().topLeft()), element.boundsRect().size());
}

} // namespace

void TestBoardAccessibility::initTestCase()
{
    BoardTestCase::initTestCase();
    QCoreApplication::setApplicationName(QStringLiteral("Ombrelis"));
}

void TestBoardAccessibility::everyElementIsReadInOrder()
{
    QAccessibleInterface *surface = surfaceInterface();
    QVERIFY(surface);
    QVERIFY(isDescendant(QAccessible::queryAccessibleInterface(m_board.get()), surface));

    const QList<QPair<QAccessible::Role, QString>> expected = {
        {QAccessible::Graphic, QStringLiteral("livre")},
        {QAccessible::Graphic, QStringLiteral("point rouge 1")},
        {QAccessible::Graphic, QStringLiteral("point rouge 2")},
        {QAccessible::Graphic, QStringLiteral("point rouge 3")},
        {QAccessible::Graphic, QStringLiteral("point rouge 4")},
        {QAccessible::Graphic, QStringLiteral("point rouge 5")},
        {QAccessible::StaticText, QStringLiteral("Tranche")},
        {QAccessible::StaticText, QString::fromUtf8("Page de présentation")},
        {QAccessible::StaticText, QString::fromUtf8("Première de couverture")},
        {QAccessible::StaticText, QStringLiteral("Dos")},
        {QAccessible::StaticText, QString::fromUtf8("Quatrième de couverture")},
        {QAccessible::StaticText, QStringLiteral("Premier essai")},
        {QAccessible::Button, QStringLiteral("SCORE")},
        {QAccessible::Button, QStringLiteral("Aide")},
    };
    QCOMPARE(surface->childCount(), int(expected.size()));
    for (int i = 0; i < surface->childCount(); ++i) {
        QAccessibleInterface *child = surface->child(i);
        QVERIFY(child && child->isValid());
        QCOMPARE(child->role(), expected[i].first);
        QCOMPARE(child->text(QAccessible::Name), expected[i].second);
        QCOMPARE(child->parent(), surface);
        QCOMPARE(surface->indexOfChild(child), i);
        QCOMPARE(surface->child(i), child); // the same object every time, as clients expect
        QVERIFY(!child->state().invisible);
    }
    QCOMPARE(surface->child(12)->object(), &m_board->scoreButton());
    QCOMPARE(surface->child(14), nullptr);
}

void TestBoardAccessibility::elementsAreWhereTheyAreDrawn()
{
    m_board->move(37, 21);
    QAccessibleInterface *surface = surfaceInterface();
    QAccessibleInterface *word = m_board->word(1).accessibleInterface();
    QCOMPARE(word->rect(), onScreen(*m_board, m_board->word(1)));

    dropOnDot(*m_board, 1, 1);
    QCOMPARE(word->rect(), onScreen(*m_board, m_board->word(1)));

    // Asked what is at a point of the screen, the board answers as the mouse
    // finds it: the word over its dot, a free dot, a button over everything.
    const auto at = [surface](QPoint global) { return surface->childAt(global.x(), global.y()); };
    QCOMPARE(at(onScreen(*m_board, m_board->dot(1)).center()), word);
    QCOMPARE(at(onScreen(*m_board, m_board->dot(2)).center()), m_board->dot(2).accessibleInterface());
    QPushButton &score = m_board->scoreButton();
    QCOMPARE(at(score.mapToGlobal(score.rect().center()))->object(), &score);
}

QTEST_MAIN(TestBoardAccessibility)
#include "tst_boardaccessibility.moc"
