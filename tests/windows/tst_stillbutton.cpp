#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include "StillButton.h"

// The default button in the desktop's own style, with the desktop's
// animations on (as Wine and Windows have them unless the user turns them
// off): the style pulses it for as long as its window is active, unless the
// button is kept still. A still button is painted when something changes,
// not while the program waits.
class TestStillButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paintsWhileIdle_data();
    void paintsWhileIdle();
};

namespace {

class CountedButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QPushButton::paintEvent(event);
    }
};

} // namespace

void TestStillButton::initTestCase()
{
    QStyle *style = QStyleFactory::create(QStringLiteral("windowsvista"));
    QVERIFY2(style, "the Windows program is built with the windowsvista style");
    QApplication::setStyle(style);
}

void TestStillButton::paintsWhileIdle_data()
{
    QTest::addColumn<bool>("still");
    QTest::addColumn<bool>("pulses");
    // The style's pulse, without which this test would prove nothing.
    QTest::newRow("the style's own default button") << false << true;
    QTest::newRow("kept still") << true << false;
}

void TestStillButton::paintsWhileIdle()
{
    QFETCH(bool, still);
    QFETCH(bool, pulses);
    QWidget window;
    auto *button = new CountedButton(QStringLiteral("SCORE"), &window);
    button->setAutoDefault(true);
    if (still)
        keepStill(*button);
    (new QVBoxLayout(&window))->addWidget(button);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus(); // the focused button is the default one
    QTRY_VERIFY(button->isDefault());

    QTest::qWait(300); // the first paints, and the pause of a still button's pulse
    button->paints = 0;
    QTest::qWait(1000);
    const int idlePaints = button->paints;
    qInfo("%d paints in a second of waiting", idlePaints);
    QCOMPARE(idlePaints > 5, pulses);
}

QTEST_MAIN(TestStillButton)
#include "tst_stillbutton.moc"
