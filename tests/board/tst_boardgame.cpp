#include <memory>

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "BoardDriver.h"
#include "BoxDriver.h"
#include "ProgramWindows.h"

// Whole games on the program's windows, as the application builds them, with
// the real quiz and the real boxes answered through their windows; and the
// windows' behaviour: minimising the board with the help window, and closing.
class TestBoardGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void winningGameThenReplay();
    void fourWrongChecksThenNoEndsTheProgram();
    void wrongCheckKeepsTheSlotsAndReturnsTheWords();
    void nothingReachesTheGameWhileABoxIsOpen();
    void minimisingTakesTheHelpWindowAlong();
    void closingTheBoardEndsTheProgram();

private:
    TForm1 &board() { return m_windows->board(); }
    TForm2 &help() { return m_windows->help(); }
    void clickScore();
    void verifyNewGame();

    std::unique_ptr<ProgramWindows> m_windows;
};

namespace {

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

void TestBoardGame::initTestCase()
{
    quietOffscreenNotes();
    QCoreApplication::setApplicationName(QStringLiteral("Ombrelis"));
}

void TestBoardGame::init()
{
    m_windows = std::make_unique<ProgramWindows>();
    QVERIFY(showBoard(board()));
}

void TestBoardGame::cleanup()
{
    m_windows.reset();
}

void TestBoardGame::clickScore()
{
    QPushButton &score = board().scoreButton();
    QTest::mouseClick(board().windowHandle(), Qt::LeftButton, {},
                      score.mapTo(&board(), score.rect().center()));
}

void TestBoardGame::verifyNewGame()
{
    for (int n = 1; n <= 5; ++n) {
        QCOMPARE(board().word(n).boundsRect().topLeft(), TForm1::columnPosition(n));
        QCOMPARE(board().quiz().answer(n), 0);
    }
    QCOMPARE(board().quiz().attemptNumber(), 1);
    QCOMPARE(board().banner().caption(), text("Premier essai"));
}

void TestBoardGame::winningGameThenReplay()
{
    board().move(5, 7);
    for (int n = 1; n <= 5; ++n)
        dropOnDot(board(), n, n);
    const LocalTime firstStart = board().quiz().startTime();

    BoxAnswerer boxes({Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return});
    clickScore();

    QVERIFY(boxes.allAnswered());
    const QStringList seen = boxes.seen();
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[0], text("Information|Tout juste ! Bravo !"));
    QVERIFY2(seen[1].startsWith(text("Ombrelis|Tu as mis : \n")), qPrintable(seen[1]));
    QVERIFY2(seen[1].endsWith(text("millisecondes !")), qPrintable(seen[1]));
    QCOMPARE(seen[2], text("Ombrelis|Fini ! Score final  : 20/20 !"));
    QCOMPARE(seen[3], text("Confirmation|Recommencer ?")); // answered Oui: the first button has the focus

    // The replay starts a new game in the same window, where the player left it.
    verifyNewGame();
    QVERIFY(board().quiz().startTime() >= firstStart);
    QCOMPARE(board().pos(), QPoint(5, 7));
    QVERIFY(board().isVisible());
}

void TestBoardGame::fourWrongChecksThenNoEndsTheProgram()
{
    const char *banners[] = {"Deuxième essai", "Troisième essai", "Dernier essai"};
    for (const char *banner : banners) {
        BoxAnswerer box({Qt::Key_Return});
        clickScore();
        QCOMPARE(box.seen(), QStringList{text("Information|0 réponse juste sur 5  !")});
        QCOMPARE(board().banner().caption(), text(banner));
    }

    // The last check runs inside the program's event loop, as it does for real:
    // Non only asks for the end, the handler runs on, and then the loop stops.
    BoxAnswerer boxes({Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_N});
    QTimer::singleShot(0, this, &TestBoardGame::clickScore);
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(boxes.allAnswered());
    const QStringList seen = boxes.seen();
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[0], text("Information|0 réponse juste sur 5  !"));
    QVERIFY(seen[1].startsWith(text("Ombrelis|Tu as mis : \n")));
    QCOMPARE(seen[2], text("Ombrelis|Fini ! Score final  : 0/20 !"));
    QCOMPARE(seen[3], text("Confirmation|Recommencer ?"));
    QCOMPARE(board().banner().caption(), text("Premier essai"));
    QCOMPARE(board().quiz().attemptNumber(), 5); // no new game
}

void TestBoardGame::wrongCheckKeepsTheSlotsAndReturnsTheWords()
{
    dropOnDot(board(), 1, 1);
    dropOnDot(board(), 2, 3);
    dropOnDot(board(), 3, 2);
    for (const char *banner : {"Deuxième essai", "Troisième essai"}) {
        BoxAnswerer box({Qt::Key_Return});
        clickScore();
        QCOMPARE(box.seen(), QStringList{text("Information|1 réponse juste sur 5  !")});
        QCOMPARE(board().banner().caption(), text(banner));
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(board().word(n).boundsRect().topLeft(), TForm1::columnPosition(n));
        const int answers[] = {1, 3, 2, 0, 0};
        for (int dot = 1; dot <= 5; ++dot)
            QCOMPARE(board().quiz().answer(dot), answers[dot - 1]);
    }
}

// Assistive technology and switch access press buttons through their
// accessible actions, not through input events: while a box is open those
// must not reach the game either, nor a click made by code.
void TestBoardGame::nothingReachesTheGameWhileABoxIsOpen()
{
    const auto pressAccessibly = [](QPushButton &button) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&button);
        QVERIFY(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    QPushButton &score = board().scoreButton();
    QPushButton &helpButton = board().helpButton();

    bool stillTheFirstBox = false;
    bool buttonsDisabled = false;
    onNextBox<QWidget>([&](QWidget *box) {
        buttonsDisabled = !score.isEnabled() && !helpButton.isEnabled() && !board().isEnabled();
        for (QPushButton *button : {&score, &helpButton}) {
            pressAccessibly(*button);
            button->click();
        }
        QTest::qWait(200); // longer than an accessible press's animated click
        stillTheFirstBox = openModalBox() == box; // no second check opened one
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    clickScore();

    QVERIFY(buttonsDisabled);
    QVERIFY(stillTheFirstBox);
    QVERIFY(!help().isVisible());
    QCOMPARE(board().quiz().attemptNumber(), 2);
    QCOMPARE(board().banner().caption(), text("Deuxième essai"));

    // Once the box is closed, both work again, and the focus is back on SCORE.
    QVERIFY(score.isEnabled() && helpButton.isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), &score);
    BoxAnswerer box({Qt::Key_Return});
    pressAccessibly(score);
    QTRY_VERIFY(box.allAnswered());
    QTRY_COMPARE(board().banner().caption(), text("Troisième essai"));
    pressAccessibly(helpButton);
    QTRY_VERIFY(help().isVisible());
}

void TestBoardGame::minimisingTakesTheHelpWindowAlong()
{
    dropOnDot(board(), 4, 4);
    const QRect word = board().word(4).boundsRect();
    const LocalTime start = board().quiz().startTime();

    QPushButton &helpButton = board().helpButton();
    QTest::mouseClick(board().windowHandle(), Qt::LeftButton, {},
                      helpButton.mapTo(&board(), helpButton.rect().center()));
    QVERIFY(help().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&help()));
    const QPoint helpPlace = help().pos();

    board().showMinimized();
    QVERIFY(board().isMinimized());
    QVERIFY(!help().isVisible());

    board().showNormal();
    QVERIFY(!board().isMinimized());
    QVERIFY(help().isVisible());
    QCOMPARE(help().pos(), helpPlace);
    // No new show: the game goes on as it was.
    QCOMPARE(board().quiz().startTime(), start);
    QCOMPARE(board().word(4).boundsRect(), word);
    QCOMPARE(board().quiz().answer(4), 4);

    // A help window the player had closed stays closed.
    help().close();
    board().showMinimized();
    board().showNormal();
    QVERIFY(!help().isVisible());
}

void TestBoardGame::closingTheBoardEndsTheProgram()
{
    QTimer::singleShot(0, this, [this] { board().windowHandle()->close(); });
    QCOMPARE(runEventLoop(), 0);
}

QTEST_MAIN(TestBoardGame)
#include "tst_boardgame.moc"
