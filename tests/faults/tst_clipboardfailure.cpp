#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "BoardDriver.h"
#include "BoxDriver.h"
#include "ClipboardStandIn.h"
#include "MessageBox.h"
#include "MessageForm.h"

// Ctrl+C in a box of the game while the clipboard cannot be written: the
// error box reports it over the box, and the box, then the game, go on.
class TestClipboardFailure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void failedCopyInAGameBox_data();
    void failedCopyInAGameBox();
    void failedCopyInAQuestionBox();
};

namespace {

// What happened in the box where the copy failed.
struct FailedCopy {
    QStringList errorBoxes; // "caption|text", icon checked
    bool boxStayedOpen = false;
    bool boxActiveAgain = false;
    bool focusBackOnFirstButton = false;
    bool copiesOnceTheClipboardWorks = false;
};

void failCopyIn(TMessageForm &form, FailedCopy &seen)
{
    onNextBox<QMessageBox>([&seen](QMessageBox *error) {
        const bool critical = error->icon() == QMessageBox::Critical;
        seen.errorBoxes << error->windowTitle() + QLatin1Char('|') + error->text()
                               + (critical ? QString() : QStringLiteral(" (not the error icon)"));
        QTest::keyClick(error->windowHandle(), Qt::Key_Return);
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);

    seen.boxStayedOpen = form.isVisible();
    seen.boxActiveAgain = QTest::qWaitFor([&form] { return QApplication::activeWindow() == &form; });
    const QList<QPushButton *> buttons = form.findChildren<QPushButton *>();
    seen.focusBackOnFirstButton = !buttons.isEmpty() && form.focusWidget() == buttons.first();

    setClipboardWriter({});
    QTest::keyClick(form.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    seen.copiesOnceTheClipboardWorks = QGuiApplication::clipboard()->text() == form.copyText();
}

// Answers every box with Enter (OK, or Oui), and fails the copy in the first
// one with the caption before answering it.
void answerBoxes(const QString &caption, FailedCopy &seen)
{
    onNextBox<TMessageForm>([caption, &seen](TMessageForm *form) {
        if (form->windowTitle() == caption)
            failCopyIn(*form, seen);
        else
            answerBoxes(caption, seen);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
}

void clickScore(TForm1 &board)
{
    QPushButton &score = board.scoreButton();
    QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, score.mapTo(&board, score.rect().center()));
}

} // namespace

void TestClipboardFailure::initTestCase()
{
    quietOffscreenNotes();
    QCoreApplication::setApplicationName(QStringLiteral("Ombrelis"));
}

void TestClipboardFailure::cleanup()
{
    setClipboardWriter({});
}

void TestClipboardFailure::failedCopyInAGameBox_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("attemptAfter");
    QTest::addColumn<QString>("bannerAfter");
    QTest::newRow("the count after SCORE") << "Information" << 1 << 2 << QString::fromUtf8("Deuxième essai");
    QTest::newRow("Recommencer ? at the end") << "Confirmation" << 4 << 1 << QStringLiteral("Premier essai");
}

void TestClipboardFailure::failedCopyInAGameBox()
{
    QFETCH(QString, caption);
    QFETCH(int, checks);
    QFETCH(int, attemptAfter);
    QFETCH(QString, bannerAfter);

    TForm1 board;
    QVERIFY(showBoard(board));
    int attempts = 0;
    setClipboardWriter([&attempts](const QString &) {
        ++attempts;
        return false;
    });

    FailedCopy seen;
    answerBoxes(caption, seen);
    for (int i = 0; i < checks; ++i)
        clickScore(board);

    QCOMPARE(attempts, 1);
    QCOMPARE(seen.errorBoxes, QStringList{QStringLiteral("Ombrelis|Impossible d'ouvrir le Presse-papiers.")});
    QVERIFY(seen.boxStayedOpen);
    QVERIFY(seen.boxActiveAgain);
    QVERIFY(seen.focusBackOnFirstButton);
    QVERIFY(seen.copiesOnceTheClipboardWorks);

    // The box was answered as usual and the game went on; the board takes input again.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(board.quiz().attemptNumber(), attemptAfter);
    QCOMPARE(board.banner().caption(), bannerAfter);
    dropOnDot(board, 1, 1);
    QCOMPARE(board.quiz().answer(1), 1);
}

void TestClipboardFailure::failedCopyInAQuestionBox()
{
    setClipboardWriter([](const QString &) { return false; });
    QString errorText, errorCaption;
    QMessageBox::Icon errorIcon = QMessageBox::NoIcon;
    onNextBox<TMessageForm>([&](TMessageForm *form) {
        onNextBox<QMessageBox>([&](QMessageBox *error) {
            errorText = error->text();
            errorCaption = error->windowTitle();
            errorIcon = error->icon();
            QTest::keyClick(error->windowHandle(), Qt::Key_Return);
        });
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(form->isVisible());
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(Boxes::AskYesNo(QStringLiteral("Recommencer ?")), mrNo);
    QCOMPARE(errorText, QStringLiteral("Impossible d'ouvrir le Presse-papiers."));
    QCOMPARE(errorCaption, QStringLiteral("Ombrelis"));
    QCOMPARE(errorIcon, QMessageBox::Critical);
}

QTEST_MAIN(TestClipboardFailure)
#include "tst_clipboardfailure.moc"
