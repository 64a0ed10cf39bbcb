#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include "ClipboardOwner.h"

// On a real X server, whether the clipboard holds the program's copy is the
// server's answer, not what Qt believes: Qt takes a claim as granted, and
// hears only later that another client has taken the clipboard since.
class TestClipboardOwner : public QObject
{
    Q_OBJECT

private slots:
    void heldUntilAnotherClientTakesIt();
};

void TestClipboardOwner::heldUntilAnotherClientTakesIt()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("Ombrelis"));
    QVERIFY(clipboardHeldHere());

    QProcess other;
    other.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(HOLD_CLIPBOARD_SCRIPT)});
    QVERIFY2(other.waitForReadyRead(10000), qPrintable(other.readAllStandardError()));
    QCOMPARE(other.readAllStandardOutput().trimmed(), QByteArray("taken"));
    // No event has been processed since: Qt still believes it has the clipboard.
    QVERIFY(clipboard->ownsClipboard());
    QVERIFY(!clipboardHeldHere());

    other.kill();
    other.waitForFinished();
}

QTEST_MAIN(TestClipboardOwner)
#include "tst_clipboardowner.moc"
