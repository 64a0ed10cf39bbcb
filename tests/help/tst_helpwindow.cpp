#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>

#include "ElementSurface.h"
#include "HelpWindow.h"
#include "TElement.h"

// The rules window on a 1024 × 768 screen: its texts, how they are drawn, and
// how it is shown, closed and shown again.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void labels_data();
    void labels();
    void labelsFitTheClientAreaWithoutOverlap();
    void whiteOnBlackBoxesOverTheSchemesButtonText();
    void centredAtTheFirstShowOnly();
    void keepsItsStateWhileHidden();
    void helpButtonRestoresItFromMinimised_data();
    void helpButtonRestoresItFromMinimised();
    void scrollsWhenSmall();
    void readsInReadingOrder();
};

namespace {

const TLabel &label(const TForm2 &help, const QString &name)
{
    return dynamic_cast<const TLabel &>(*help.surface().findElement(name));
}

bool showHelp(TForm2 &help)
{
    help.showHelp();
    return QTest::qWaitForWindowActive(&help);
}

} // namespace

void TestHelpWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
}

void TestHelpWindow::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("wrapWidth"); // 0 for a heading
    QTest::addColumn<QString>("caption");

    auto row = [](const char *name, QPoint at, int wrapWidth, const char *caption) {
        QTest::newRow(name) << QString::fromLatin1(name) << at << wrapWidth << QString::fromUtf8(caption);
    };
    row("Label7", {24, 40}, 0, "Principe du jeu : ");
    row("Label8", {16, 240}, 0, "Barême :");
    row("Label9", {24, 72}, 213,
        "Déposer les 5 mots  sur les 5 points rouges correspondant à la bonne partie du livre et appuie sur le "
        "bouton SCORE. Tu as le droit à 4 essais. ");
    row("Label10", {256, 40}, 0, "Remarques :");
    row("Label11", {256, 72}, 204,
        "On ne peut poser un mot que sur un point rouge. De plus il ne peut y avoir qu'un mot par point rouge.");
    row("Label12", {248, 232}, 228,
        "Quand tu as fini les 4 essais ou si tu a toutes les réponses justes, la partie est terminée et le "
        "programme affiche alors ta note sur 20 et le temps que tu as mis. Essaie de battre  tes amis en temps !");
    row("Label13", {248, 200}, 0, "Fin du jeu :");
    row("Label14", {16, 272}, 200,
        "La note finale sur 20 est calculée ainsi : ( 5 - nombre d'essais avant la fin ) x nombre de réponses "
        "justes à la fin.");
}

void TestHelpWindow::labels()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(int, wrapWidth);
    QFETCH(QString, caption);

    TForm2 help;
    const TLabel &text = label(help, name);
    QCOMPARE(text.caption(), caption);
    QCOMPARE(text.boundsRect().topLeft(), topLeft);
    const QFontMetrics metrics(makeQFont(text.font()));
    QCOMPARE(text.font().Height, -15);
    if (wrapWidth > 0) {
        // Wrapped within the stored width, then narrowed to the widest line.
        QVERIFY2(text.width() <= wrapWidth, qPrintable(QString::number(text.width())));
        QVERIFY2(text.height() >= 3 * metrics.height(), qPrintable(QString::number(text.height())));
        QCOMPARE(text.height() % metrics.height(), 0);
    } else {
        QCOMPARE(text.boundsRect().size(), QSize(metrics.horizontalAdvance(caption), metrics.height()));
    }
}

void TestHelpWindow::labelsFitTheClientAreaWithoutOverlap()
{
    TForm2 help;
    QCOMPARE(help.windowTitle(), QStringLiteral("Ombrelis - Aide "));
    QCOMPARE(help.objectName(), QStringLiteral("Form2"));
    QStringList names;
    for (const auto &element : help.surface().elements())
        names << element->name();
    QCOMPARE(names, QStringList({"Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
                                 "Label14"}));

    QVERIFY(showHelp(help));
    QCOMPARE(help.frameGeometry().size(), QSize(512, 443));
    const QRect client(QPoint(0, 0), help.surface().size());
    const auto &elements = help.surface().elements();
    for (size_t i = 0; i < elements.size(); ++i) {
        const QRect box = elements[i]->boundsRect();
        QVERIFY2(client.contains(box), qPrintable(elements[i]->name()));
        for (size_t j = i + 1; j < elements.size(); ++j)
            QVERIFY2(!box.intersects(elements[j]->boundsRect()),
                     qPrintable(elements[i]->name() + QLatin1Char('/') + elements[j]->name()));
    }
    auto *scroll = help.findChild<QScrollArea *>();
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

// With a scheme whose button text is not black the background takes that
// colour, while every label box stays black with white text on it.
void TestHelpWindow::whiteOnBlackBoxesOverTheSchemesButtonText()
{
    const QPalette original = QGuiApplication::palette();
    QPalette scheme = original;
    scheme.setColor(QPalette::ButtonText, QColor(0, 0, 160));
    QGuiApplication::setPalette(scheme);

    TForm2 help;
    QVERIFY(showHelp(help));
    const QImage shown = help.surface().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QGuiApplication::setPalette(original);

    QCOMPARE(shown.pixel(5, 5), qRgb(0, 0, 160));
    for (const auto &element : help.surface().elements()) {
        const QRect box = element->boundsRect();
        int white = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                QVERIFY2(qRed(pixel) == qBlue(pixel) && qGreen(pixel) == qBlue(pixel), qPrintable(element->name()));
                white += pixel == qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        QCOMPARE(shown.pixel(box.topLeft()), qRgb(0, 0, 0));
        QVERIFY2(white > 10, qPrintable(element->name()));
    }
}

void TestHelpWindow::centredAtTheFirstShowOnly()
{
    TForm2 help;
    help.move(301, 164); // a stored place is never used
    QVERIFY(showHelp(help));
    QCOMPARE(help.frameGeometry().topLeft(), QPoint(256, 162));

    help.move(40, 30);
    help.close();
    QVERIFY(help.isHidden());
    QVERIFY(showHelp(help));
    QCOMPARE(help.frameGeometry().topLeft(), QPoint(40, 30));
    QCOMPARE(QApplication::activeWindow(), &help);

    // Shown again while already visible: nothing moves.
    help.showHelp();
    QCOMPARE(help.frameGeometry().topLeft(), QPoint(40, 30));
    QVERIFY(help.isVisible());
}

void TestHelpWindow::keepsItsStateWhileHidden()
{
    // Closed while maximised, it comes back maximised.
    TForm2 help;
    QVERIFY(showHelp(help));
    help.showMaximized();
    QTRY_VERIFY(help.isMaximized());
    help.close();
    help.showHelp();
    QVERIFY(help.isVisible());
    QVERIFY(help.isMaximized());
}

void TestHelpWindow::helpButtonRestoresItFromMinimised_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

// It has no taskbar entry to be restored from, so the help button does it,
// in the state it had before it was minimised.
void TestHelpWindow::helpButtonRestoresItFromMinimised()
{
    QFETCH(bool, maximised);
    TForm2 help;
    QVERIFY(showHelp(help));
    if (maximised)
        help.showMaximized();
    help.setWindowState(help.windowState() | Qt::WindowMinimized);
    QTRY_VERIFY(help.isMinimized());

    help.showHelp();
    QVERIFY(help.isVisible());
    QTRY_VERIFY(!help.isMinimized());
    QCOMPARE(help.isMaximized(), maximised);
}

void TestHelpWindow::scrollsWhenSmall()
{
    TForm2 help;
    QVERIFY(showHelp(help));
    help.resize(300, 200);
    auto *scroll = help.findChild<QScrollArea *>();
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    // Scrolled to the far corner, the last text comes fully into view.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QRect visible(-help.surface().pos(), scroll->viewport()->size());
    QVERIFY(visible.contains(label(help, QStringLiteral("Label12")).boundsRect()));
}

// A screen reader reads the page as its layout reads: each column's heading
// before its text, the top row before the bottom one.
void TestHelpWindow::readsInReadingOrder()
{
    TForm2 help;
    QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(&help.surface());
    QVERIFY(surface);
    const char *const expected[] = {
        "Principe du jeu :", "Déposer les 5 mots", "Remarques :", "On ne peut poser",
        "Barême :", "La note finale", "Fin du jeu :", "Quand tu as fini",
    };
    QCOMPARE(surface->childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface *text = surface->child(i);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QVERIFY2(text->text(QAccessible::Name).startsWith(QString::fromUtf8(expected[i])),
                 qPrintable(text->text(QAccessible::Name)));
    }
    // The whole text, as shown, and not the first line of a wrapped paragraph.
    QCOMPARE(surface->child(3)->text(QAccessible::Name),
             label(help, QStringLiteral("Label11")).caption());
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
