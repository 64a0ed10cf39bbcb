#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "BoxDriver.h"
#include "ErrorBox.h"
#include "MessageBox.h"
#include "MessageForm.h"
#include "MessageLayout.h"
#include "ScreenPlacement.h"

// Runs on two monitors: "left" (primary, 1024 × 768) and "right" (800 × 600 at x 1024).
class TestBoxPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxFollowsTheActiveWindow_data();
    void boxFollowsTheActiveWindow();
    void errorBoxOpensOnTheActiveWindowsMonitor();

private:
    QScreen *screenNamed(const QString &name) const;
};

QScreen *TestBoxPlacement::screenNamed(const QString &name) const
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

void TestBoxPlacement::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
}

void TestBoxPlacement::boxFollowsTheActiveWindow_data()
{
    QTest::addColumn<QString>("activeOn"); // empty: no active window
    QTest::addColumn<QString>("expectedScreen");
    QTest::newRow("no active window") << QString() << "left";
    QTest::newRow("active window on the primary") << "left" << "left";
    QTest::newRow("active window on the other monitor") << "right" << "right";
}

void TestBoxPlacement::boxFollowsTheActiveWindow()
{
    QFETCH(QString, activeOn);
    QFETCH(QString, expectedScreen);

    QWidget board;
    if (!activeOn.isEmpty()) {
        const QRect area = screenNamed(activeOn)->geometry();
        board.setGeometry(area.x() + 10, area.y() + 10, 300, 200);
        board.show();
        board.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board));
    }

    QRect frame;
    onNextBox<TMessageForm>([&frame](TMessageForm *form) {
        frame = form->frameGeometry();
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    Boxes::AskYesNo(QStringLiteral("Recommencer ?"));
    // The wrap width always comes from the primary screen, the place from the target one.
    QCOMPARE(frame.topLeft(), centredTopLeft(screenNamed(expectedScreen)->geometry(), frame.size()));
}

void TestBoxPlacement::errorBoxOpensOnTheActiveWindowsMonitor()
{
    QWidget board;
    board.setGeometry(1024 + 10, 10, 300, 200);
    board.show();
    board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board));

    QRect frame;
    onNextBox<QMessageBox>([&frame](QMessageBox *box) {
        frame = box->frameGeometry();
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    ShowErrorBox(QStringLiteral("Erreur"));
    QVERIFY(screenNamed(QStringLiteral("right"))->geometry().contains(frame));
}

QTEST_MAIN(TestBoxPlacement)
#include "tst_boxplacement.moc"
