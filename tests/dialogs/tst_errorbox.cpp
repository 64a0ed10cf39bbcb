#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QVBoxLayout>

#include "BoxDriver.h"
#include "ErrorBox.h"

class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fullStop_data();
    void fullStop();
    void showsTheFailureAndBlocksTheOtherWindows();
};

void TestErrorBox::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ombrelis"));
}

void TestErrorBox::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Impossible d'ouvrir le Presse-papiers"
                            << "Impossible d'ouvrir le Presse-papiers.";
    QTest::newRow("full stop") << "Accès refusé." << "Accès refusé.";
    QTest::newRow("digit") << "Erreur 5" << "Erreur 5.";
    QTest::newRow("question mark") << "Pourquoi ?" << "Pourquoi ?.";
    QTest::newRow("accented letter") << QString::fromUtf8("Accès refusé") << QString::fromUtf8("Accès refusé.");
    QTest::newRow("exclamation mark") << "Zut !" << "Zut !";
    QTest::newRow("blank") << "Zut " << "Zut ";
    QTest::newRow("comma") << "a," << "a,";
    QTest::newRow("slash") << "a/" << "a/.";
    QTest::newRow("line feed") << "a\n" << "a\n";
    QTest::newRow("empty") << QString() << QString();
}

void TestErrorBox::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(message), shown);
}

void TestErrorBox::showsTheFailureAndBlocksTheOtherWindows()
{
    QWidget board;
    auto *layout = new QVBoxLayout(&board);
    auto *button = new QPushButton(QStringLiteral("SCORE"));
    auto *edit = new QLineEdit;
    layout->addWidget(button);
    layout->addWidget(edit);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    board.show();
    board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board));
    edit->setFocus();

    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    bool onlyTheBoxEnabled = false;
    onNextBox<QMessageBox>([&](QMessageBox *box) {
        // The box belongs to the board, which is disabled: the box is not.
        onlyTheBoxEnabled = !board.isEnabled() && box->isEnabled() && box->parentWidget() == &board;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        format = box->textFormat();
        clickThroughWindow(button);
        QTest::keyClick(board.windowHandle(), Qt::Key_X);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    ShowErrorBox(QStringLiteral("<b>Division par zéro</b>"));

    QCOMPARE(caption, QStringLiteral("Ombrelis"));
    QCOMPARE(text, QStringLiteral("<b>Division par zéro</b>."));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::Ok);
    QVERIFY(onlyTheBoxEnabled);
    QCOMPARE(clicks, 0);
    QCOMPARE(edit->text(), QString());

    QTRY_COMPARE(QApplication::activeWindow(), &board);
    QCOMPARE(QApplication::focusWidget(), edit);
    clickThroughWindow(button);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
