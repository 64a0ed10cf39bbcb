#include <stdexcept>

#include <QTest>

#include "BoardDriver.h"
#include "HelpWindow.h"
#include "OmbrelisApplication.h"
#include "PlatformChoice.h"

// The application object: its names, the end of the program, and what happens
// to a failure that escapes an event handler. It runs under the game's own
// application object rather than QtTest's.
class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesAndTitles();
    void closingTheLastWindowDoesNotQuit();
    void failureInAHandlerIsShownAndTheProgramGoesOn_data();
    void failureInAHandlerIsShownAndTheProgramGoesOn();
    void failureEndsADragFirst();
    void platformChoice_data();
    void platformChoice();
};

namespace {

constexpr auto failingEvent = QEvent::Type(QEvent::User + 1);
constexpr auto laterEvent = QEvent::Type(QEvent::User + 2);

// A handler that fails the way the test asks; a later event asks the loop to stop.
class Handler : public QObject
{
public:
    bool throwsStandard = true;
    int laterEvents = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == failingEvent) {
            if (throwsStandard)
                throw std::runtime_error("Panne du tiroir");
            throw 42;
        }
        if (event->type() == laterEvent) {
            ++laterEvents;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return true;
        }
        return QObject::event(event);
    }
};

} // namespace

void TestApplication::initTestCase()
{
    quietOffscreenNotes();
}

void TestApplication::namesAndTitles()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Ombrelis"));
    // No display name of its own (it would be appended to every window title):
    // the display name follows the application name.
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString followed = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(QStringLiteral("Ombrelis"));
    QCOMPARE(followed, QStringLiteral("probe"));

    TForm1 board;
    TForm2 help;
    QCOMPARE(board.windowTitle(), QStringLiteral("Ombrelis"));
    QCOMPARE(help.windowTitle(), QStringLiteral("Ombrelis - Aide "));
}

void TestApplication::closingTheLastWindowDoesNotQuit()
{
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    TForm2 help;
    help.showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    bool stillRunning = false;
    QTimer::singleShot(0, this, [&] {
        help.close();
        QTimer::singleShot(0, this, [&] {
            stillRunning = true;
            QCoreApplication::exit(0);
        });
    });
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(help.isHidden());
    QVERIFY(stillRunning);
}

void TestApplication::failureInAHandlerIsShownAndTheProgramGoesOn_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an exception with a message") << true << QStringLiteral("Ombrelis|Panne du tiroir.");
    QTest::newRow("anything else thrown") << false << QString();
}

// The failure is thrown inside the event loop; once the error box has been
// answered, the loop still takes the next event, which ends it.
void TestApplication::failureInAHandlerIsShownAndTheProgramGoesOn()
{
    QFETCH(bool, standard);
    QFETCH(QString, shown);
    Handler handler;
    handler.throwsStandard = standard;
    BoxAnswerer box({Qt::Key_Return});
    QTimer afterTheBox;
    connect(&afterTheBox, &QTimer::timeout, this, [&] {
        if (!box.allAnswered() || QApplication::activeModalWidget())
            return;
        afterTheBox.stop();
        QCoreApplication::postEvent(&handler, new QEvent(laterEvent));
    });
    afterTheBox.start(1);
    QCoreApplication::postEvent(&handler, new QEvent(failingEvent));

    QCOMPARE(runEventLoop(), 0);
    QVERIFY(box.allAnswered());
    QCOMPARE(box.seen().size(), 1);
    if (shown.isEmpty())
        QVERIFY(box.seen().first().size() > QStringLiteral("Ombrelis|").size());
    else
        QCOMPARE(box.seen().first(), shown);
    QCOMPARE(handler.laterEvents, 1);
}

void TestApplication::failureEndsADragFirst()
{
    TForm1 board;
    QVERIFY(showBoard(board));
    pressAt(board, centreOf(board.word(1)));
    QVERIFY(board.drag().isDragging());

    Handler handler;
    BoxAnswerer box({Qt::Key_Return});
    QEvent failing(failingEvent);
    QCOMPARE(QCoreApplication::sendEvent(&handler, &failing), false);
    QVERIFY(box.allAnswered());
    QVERIFY(!board.drag().isDragging());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(board.word(1).boundsRect().topLeft(), TForm1::columnPosition(1));
}

// Only a GNOME or KDE session on Wayland with Xwayland at hand sends the game
// through Xwayland, and never against the player's own choice.
void TestApplication::platformChoice_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("xwayland");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("GNOME on Wayland") << "GNOME" << true << true << "" << QByteArray("xcb;wayland");
    QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME" << true << true << "" << QByteArray("xcb;wayland");
    QTest::newRow("GNOME Classic") << "GNOME-Classic:GNOME" << true << true << "" << QByteArray("xcb;wayland");
    QTest::newRow("GNOME without Xwayland") << "GNOME" << true << false << "" << QByteArray();
    QTest::newRow("GNOME on X11") << "GNOME" << false << true << "" << QByteArray();
    QTest::newRow("player's choice") << "GNOME" << true << true << "wayland" << QByteArray();
    QTest::newRow("KDE on Wayland") << "KDE" << true << true << "" << QByteArray("xcb;wayland");
    QTest::newRow("KDE on X11") << "KDE" << false << true << "" << QByteArray();
    QTest::newRow("sway") << "sway" << true << true << "" << QByteArray();
    QTest::newRow("no desktop named") << "" << true << true << "" << QByteArray();
}

void TestApplication::platformChoice()
{
    QFETCH(QString, desktop);
    QFETCH(bool, wayland);
    QFETCH(bool, xwayland);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, platform);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
    if (wayland)
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    if (xwayland)
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    if (!chosen.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), chosen);
    QCOMPARE(platformFor(environment), platform);
}

int main(int argc, char **argv)
{
    OmbrelisApplication application(argv[0]);
    TestApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
