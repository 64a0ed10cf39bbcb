#include <QTest>

#include "ActionLog.h"
#include "BoardDriver.h"
#include "BoardInvariants.h"
#include "BoxResponder.h"
#include "Dice.h"
#include "ProgramWindows.h"
#include "OmbrelisApplication.h"
#include "RandomPlayer.h"

// A long random session on the real board and help window, under the real
// application object, so that a failure escaping a handler shows its error
// box as in the game. After every step the board must be in a sound state.
//
// OMBRELIS_SOAK_SEED and OMBRELIS_SOAK_STEPS choose the session; a failure
// prints both, and the same two values play the same session again.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSession();
};

namespace {

std::uint32_t seedFromEnvironment()
{
    bool ok = false;
    const std::uint32_t seed = qEnvironmentVariable("OMBRELIS_SOAK_SEED").toUInt(&ok);
    return ok ? seed : 20240611u;
}

int stepsFromEnvironment()
{
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("OMBRELIS_SOAK_STEPS", &ok);
    return ok && steps > 0 ? steps : 3000;
}

} // namespace

void TestSoak::initTestCase()
{
    quietOffscreenNotes();
    // The player's pointer leaves the board on purpose: QTest's note on it is no news.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg && message.contains(QLatin1String("occurs outside target window")))
            return;
        previous(type, context, message);
    });
}

void TestSoak::randomSession()
{
    const std::uint32_t seed = seedFromEnvironment();
    const int steps = stepsFromEnvironment();
    const QString replay = QStringLiteral("replay with OMBRELIS_SOAK_SEED=%1 OMBRELIS_SOAK_STEPS=%2").arg(seed).arg(steps);
    qInfo("soak: seed %u, %d steps", seed, steps);

    Dice dice(seed);
    ActionLog log;
    ProgramWindows windows;
    TForm1 &board = windows.board();
    TForm2 &help = windows.help();
    QVERIFY(showBoard(board));
    BoxResponder boxes(dice, log);
    RandomPlayer player(board, help, dice, log);

    for (int step = 1; step <= steps; ++step) {
        log.startStep(step);
        player.step();
        QCoreApplication::processEvents();
        QString broken = player.fault();
        if (broken.isEmpty())
            broken = brokenBoardInvariant(board);
        if (broken.isEmpty() && !boxes.errorBoxes().isEmpty())
            broken = QStringLiteral("an error box opened: ") + boxes.errorBoxes().join(QStringLiteral(" / "));
        if (!broken.isEmpty()) {
            const QString report = QStringLiteral("step %1: %2\n%3\nlast actions:\n%4")
                                       .arg(step)
                                       .arg(broken, replay, log.tail());
            QFAIL(qPrintable(report));
        }
    }

    // The session really played: words placed, checks made, games ended and replayed.
    const QMap<QString, int> &seen = boxes.answered();
    qInfo("soak: %d checks, %d games ended", seen.value(QStringLiteral("Information")),
          seen.value(QStringLiteral("Confirmation")));
    if (steps >= 1000) {
        QVERIFY2(seen.value(QStringLiteral("Information")) > 0, qPrintable(replay));
        QVERIFY2(seen.value(QStringLiteral("Confirmation")) > 0, qPrintable(replay));
    }
}

// The game's own application object, not QTest's plain one: it reports a
// failure escaping a handler in the error box, and it keeps running when the
// player closes a box or the help window.
int main(int argc, char **argv)
{
    OmbrelisApplication application(argv[0]);
    TestSoak test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"
