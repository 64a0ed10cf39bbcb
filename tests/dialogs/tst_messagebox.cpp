#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "BoxDriver.h"
#include "CancelMode.h"
#include "MessageBox.h"
#include "MessageForm.h"
#include "MessageLayout.h"
#include "ScreenPlacement.h"
#include "TextLayout.h"

namespace {

const QString divider = QStringLiteral("---------------------------\r\n");

enum class Box { Confirmation, Information, Notice };

TModalResult openBox(Box box, const QString &text)
{
    switch (box) {
    case Box::Confirmation:
        return Boxes::AskYesNo(text);
    case Box::Information:
        Boxes::ShowInfo(text);
        return 0;
    case Box::Notice:
        Boxes::ShowNotice(text);
        return 0;
    }
    return 0;
}

TModalResult runBox(Box box, const QString &text)
{
    switch (box) {
    case Box::Confirmation:
        return Boxes::RunMessageBox(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYes});
    case Box::Information:
        return Boxes::RunMessageBox(text, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    case Box::Notice:
        return Boxes::RunMessageBox(text, TMsgDlgType::mtCustom, {TMsgDlgBtn::mbOK});
    }
    return 0;
}

// One step of a script such as "Tab", "alt+N", "shift+Return", "click:No",
// "close" (the close box) or "Alt+F4", sent to the box through its window.
void perform(QWidget *box, const QString &step)
{
    if (step == QLatin1String("close")) {
        box->windowHandle()->close();
        return;
    }
    if (step.startsWith(QLatin1String("click:"))) {
        clickThroughWindow(boxButton(box, qPrintable(step.mid(6))));
        return;
    }
    const QKeySequence sequence(step, QKeySequence::PortableText);
    QVERIFY2(sequence.count() == 1, qPrintable(step));
    const QKeyCombination key = sequence[0];
    QTest::keyClick(box->windowHandle(), key.key(), key.keyboardModifiers());
}

// Draws nothing, but counts how often it is asked to paint.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Holds the mouse like a word being dragged, and notes being told to stop.
class Grabber : public QWidget
{
public:
    int cancels = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == cancelModeEventType())
            ++cancels;
        return QWidget::event(event);
    }
};

} // namespace

Q_DECLARE_METATYPE(Box)

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void resultOfKeysAndClicks_data();
    void resultOfKeysAndClicks();
    void buttonsStandInKindOrder();
    void boxesHaveTheirCaptionIconAndButtons_data();
    void boxesHaveTheirCaptionIconAndButtons();
    void boxIsCentredFixedAndFramedForADialog();
    void twoLineTextSetsTheWidth();
    void shortTextFollowsTheButtonRow();
    void copyText_data();
    void copyText();
    void ctrlShiftCCopiesNothing();
    void hostileTextStaysOnScreen_data();
    void hostileTextStaysOnScreen();
    void boxesReadThemselves_data();
    void boxesReadThemselves();
    void otherWindowsTakeNoInputButPaint();
    void boxBelongsToTheActiveWindow();
    void boxIsNeverMinimisedApartFromItsOwner();
    void overrideCursorsLiftedAndRestored();
    void cancelMouseModeReachesTheGrabber();
    void applicationQuitGivesCancel();
};

void TestMessageBox::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ombrelis"));
}

void TestMessageBox::resultOfKeysAndClicks_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("expected");

    const auto yesNo = Box::Confirmation;
    QTest::newRow("Enter") << yesNo << QStringList{"Return"} << mrYes;
    QTest::newRow("keypad Enter") << yesNo << QStringList{"Enter"} << mrYes;
    QTest::newRow("click Oui") << yesNo << QStringList{"click:Yes"} << mrYes;
    QTest::newRow("Space") << yesNo << QStringList{"Space"} << mrYes;
    QTest::newRow("O") << yesNo << QStringList{"O"} << mrYes;
    QTest::newRow("Alt+O") << yesNo << QStringList{"Alt+O"} << mrYes;
    QTest::newRow("Shift+O") << yesNo << QStringList{"Shift+O"} << mrYes;
    QTest::newRow("Escape") << yesNo << QStringList{"Esc"} << mrNo;
    QTest::newRow("N") << yesNo << QStringList{"N"} << mrNo;
    QTest::newRow("Alt+N") << yesNo << QStringList{"Alt+N"} << mrNo;
    QTest::newRow("click Non") << yesNo << QStringList{"click:No"} << mrNo;
    QTest::newRow("Tab, Enter") << yesNo << QStringList{"Tab", "Return"} << mrNo;
    QTest::newRow("Tab wraps") << yesNo << QStringList{"Tab", "Tab", "Return"} << mrYes;
    QTest::newRow("Shift+Tab wraps") << yesNo << QStringList{"Shift+Tab", "Return"} << mrNo;
    QTest::newRow("Right, Enter") << yesNo << QStringList{"Right", "Return"} << mrNo;
    QTest::newRow("Down, Enter") << yesNo << QStringList{"Down", "Return"} << mrNo;
    QTest::newRow("Left wraps") << yesNo << QStringList{"Left", "Return"} << mrNo;
    QTest::newRow("Right, Up") << yesNo << QStringList{"Right", "Up", "Return"} << mrYes;
    QTest::newRow("Tab, Space") << yesNo << QStringList{"Tab", "Space"} << mrNo;
    QTest::newRow("Shift+Enter does nothing") << yesNo << QStringList{"Shift+Return", "Esc"} << mrNo;
    QTest::newRow("Ctrl+Enter does nothing") << yesNo << QStringList{"Ctrl+Return", "Esc"} << mrNo;
    QTest::newRow("Alt+Enter does nothing") << yesNo << QStringList{"Alt+Return", "Esc"} << mrNo;
    QTest::newRow("Shift+Escape does nothing") << yesNo << QStringList{"Shift+Esc", "Return"} << mrYes;
    QTest::newRow("Ctrl+Escape does nothing") << yesNo << QStringList{"Ctrl+Esc", "Return"} << mrYes;
    QTest::newRow("Ctrl+N does nothing") << yesNo << QStringList{"Ctrl+N", "Return"} << mrYes;
    QTest::newRow("other letter does nothing") << yesNo << QStringList{"K", "Return"} << mrYes;
    QTest::newRow("Ctrl+C keeps it open") << yesNo << QStringList{"Ctrl+C", "Esc"} << mrNo;
    QTest::newRow("close box") << yesNo << QStringList{"close"} << mrCancel;
    QTest::newRow("Alt+F4") << yesNo << QStringList{"Alt+F4"} << mrCancel;

    for (const Box box : {Box::Information, Box::Notice}) {
        const QByteArray name = box == Box::Information ? "information: " : "notice: ";
        QTest::newRow(name + "Enter") << box << QStringList{"Return"} << mrOk;
        QTest::newRow(name + "Escape") << box << QStringList{"Esc"} << mrOk;
        QTest::newRow(name + "click OK") << box << QStringList{"click:OK"} << mrOk;
        QTest::newRow(name + "Tab stays") << box << QStringList{"Tab", "Return"} << mrOk;
        QTest::newRow(name + "O is no mnemonic") << box << QStringList{"O", "close"} << mrCancel;
        QTest::newRow(name + "close box") << box << QStringList{"close"} << mrCancel;
    }
}

void TestMessageBox::resultOfKeysAndClicks()
{
    QFETCH(Box, box);
    QFETCH(QStringList, steps);
    QFETCH(int, expected);

    onNextBox<TMessageForm>([steps](TMessageForm *form) {
        for (const QString &step : steps) {
            QVERIFY2(form->isVisible(), qPrintable(QStringLiteral("closed before ") + step));
            perform(form, step);
        }
    });
    QCOMPARE(runBox(box, QStringLiteral("Recommencer ?")), expected);
}

void TestMessageBox::buttonsStandInKindOrder()
{
    QStringList leftToRight;
    onNextBox<TMessageForm>([&leftToRight](TMessageForm *form) {
        auto buttons = form->findChildren<QPushButton *>();
        std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        for (QPushButton *button : buttons)
            leftToRight << button->objectName();
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    });
    QCOMPARE(Boxes::RunMessageBox(QStringLiteral("?"), TMsgDlgType::mtCustom,
                           {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYes}),
             mrNo);
    QCOMPARE(leftToRight, (QStringList{"Yes", "No", "OK"}));
}

void TestMessageBox::boxesHaveTheirCaptionIconAndButtons_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hasIcon");
    QTest::addColumn<QStringList>("children"); // widgets in creation order
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("confirmation") << Box::Confirmation << "Confirmation" << true
                                  << QStringList{"Image", "Message", "Yes", "No"}
                                  << QStringList{"&Oui", "&Non"};
    QTest::newRow("information") << Box::Information << "Information" << true
                                 << QStringList{"Image", "Message", "OK"} << QStringList{"OK"};
    QTest::newRow("notice") << Box::Notice << "Ombrelis" << false << QStringList{"Message", "OK"}
                            << QStringList{"OK"};
}

void TestMessageBox::boxesHaveTheirCaptionIconAndButtons()
{
    QFETCH(Box, box);
    QFETCH(QString, caption);
    QFETCH(bool, hasIcon);
    QFETCH(QStringList, children);
    QFETCH(QStringList, captions);

    onNextBox<TMessageForm>([&](TMessageForm *form) {
        QCOMPARE(form->metaObject()->className(), "TMessageForm");
        QCOMPARE(form->windowTitle(), caption);
        QStringList names;
        for (QObject *child : form->children())
            if (child->isWidgetType())
                names << child->objectName();
        QCOMPARE(names, children);

        const auto buttons = form->findChildren<QPushButton *>();
        QStringList shown;
        for (QPushButton *button : buttons) {
            shown << button->text();
            QCOMPARE(button->size(), buttons.first()->size());
            QVERIFY(button->autoDefault());
        }
        QCOMPARE(shown, captions);
        QTRY_COMPARE(QApplication::focusWidget(), buttons.first()); // once the box is active
        QVERIFY(buttons.first()->isDefault());

        auto *image = form->findChild<QLabel *>(QStringLiteral("Image"));
        QCOMPARE(image != nullptr, hasIcon);
        if (image) {
            QCOMPARE(image->size(), QSize(32, 32));
            QVERIFY(!image->pixmap().isNull());
        }
        QCOMPARE(form->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
        QCOMPARE(form->windowModality(), Qt::ApplicationModal);
        form->windowHandle()->close();
    });
    openBox(box, QStringLiteral("Tout juste ! Bravo !"));
}

void TestMessageBox::boxIsCentredFixedAndFramedForADialog()
{
    onNextBox<TMessageForm>([](TMessageForm *form) {
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = form->frameGeometry();
        QCOMPARE(frame.topLeft(), centredTopLeft(screen, frame.size()));
        form->windowHandle()->close();
    });
    Boxes::AskYesNo(QStringLiteral("Recommencer ?"));
}

void TestMessageBox::twoLineTextSetsTheWidth()
{
    const QString longer = QStringLiteral("Tu as mis : 1 minute(s) et 23 seconde(s) pour tout placer.");
    onNextBox<TMessageForm>([&](TMessageForm *form) {
        const QFontMetrics metrics(form->font());
        auto *message = form->findChild<QWidget *>(QStringLiteral("Message"));
        QCOMPARE(message->size(), QSize(metrics.horizontalAdvance(longer), 2 * metrics.height()));
        const FontUnits font = fontUnits(metrics);
        const MessageUnits units = messageUnits(font.charWidth, font.textHeight);
        QCOMPARE(message->pos(), QPoint(units.horizontalMargin, units.verticalMargin));
        QCOMPARE(form->width(), message->width() + 2 * units.horizontalMargin);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    Boxes::ShowNotice(QStringLiteral("Tu as mis :\n") + longer);
}

void TestMessageBox::shortTextFollowsTheButtonRow()
{
    onNextBox<TMessageForm>([](TMessageForm *form) {
        const QFontMetrics metrics(form->font());
        const FontUnits font = fontUnits(metrics);
        const MessageUnits units = messageUnits(font.charWidth, font.textHeight);
        QPushButton *yes = boxButton(form, "Yes");
        QPushButton *no = boxButton(form, "No");
        QCOMPARE(yes->x(), units.horizontalMargin);
        QCOMPARE(no->x(), yes->x() + yes->width() + units.buttonGap);
        QCOMPARE(form->width(), no->geometry().right() + 1 + units.horizontalMargin);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(Boxes::AskYesNo(QStringLiteral("Recommencer ?")), mrYes);
}

void TestMessageBox::copyText_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("information") << Box::Information << QStringLiteral("Tout juste ! Bravo !")
                                 << divider + "Information\r\n" + divider + "Tout juste ! Bravo !\r\n" + divider
                                        + "OK   \r\n" + divider;
    QTest::newRow("confirmation") << Box::Confirmation << QStringLiteral("Recommencer ?")
                                  << divider + "Confirmation\r\n" + divider + "Recommencer ?\r\n" + divider
                                         + "Oui   Non   \r\n" + divider;
    QTest::newRow("notice, line feed kept")
        << Box::Notice << QString::fromUtf8("Tu as mis :\n2 seconde(s) & demie")
        << divider + "Ombrelis\r\n" + divider + QString::fromUtf8("Tu as mis :\n2 seconde(s) & demie\r\n")
               + divider + "OK   \r\n" + divider;
}

void TestMessageBox::copyText()
{
    QFETCH(Box, box);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QString whileOpen;
    onNextBox<TMessageForm>([&whileOpen](TMessageForm *form) {
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        whileOpen = QGuiApplication::clipboard()->text();
        QVERIFY(form->isVisible());
        form->windowHandle()->close();
    });
    openBox(box, text);
    QCOMPARE(whileOpen, expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestMessageBox::ctrlShiftCCopiesNothing()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    onNextBox<TMessageForm>([](TMessageForm *form) {
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(form->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(Boxes::AskYesNo(QStringLiteral("Recommencer ?")), mrYes);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void TestMessageBox::hostileTextStaysOnScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("100 000 characters of words") << QStringLiteral("Tranche ").repeated(12'500);
    QTest::newRow("100 000 characters, no blank") << QString(100'000, QLatin1Char('x'));
    QTest::newRow("one 5 000-character word") << QStringLiteral("Dos ") + QString(5'000, QLatin1Char('W'));
    QTest::newRow("2 000 lines") << QStringLiteral("ligne\n").repeated(2'000);
    QTest::newRow("CR, LF, CRLF mixed") << QStringLiteral("a\rb\nc\r\nd\n\re\r\r\n\n");
    QTest::newRow("only line breaks") << QStringLiteral("\r\n").repeated(3'000);
    QTest::newRow("tabs") << QString(5'000, QLatin1Char('\t'));
    QTest::newRow("ampersands") << QString(5'000, QLatin1Char('&'));
    QTest::newRow("lone ampersand") << QStringLiteral("&");
    QTest::newRow("double ampersand") << QStringLiteral("&&");
    QTest::newRow("blanks") << QString(10'000, QLatin1Char(' '));
}

void TestMessageBox::hostileTextStaysOnScreen()
{
    QFETCH(QString, text);
    for (const Box box : {Box::Confirmation, Box::Notice}) {
        bool checked = false;
        onNextBox<TMessageForm>([&checked](TMessageForm *form) {
            const QRect screen = form->screen()->geometry();
            QVERIFY2(screen.contains(form->frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2").arg(form->width()).arg(form->height())));
            const QRect client = form->rect();
            for (QWidget *child : form->findChildren<QWidget *>())
                QVERIFY(client.contains(child->geometry()));
            checked = true;
            QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        });
        runBox(box, text);
        QVERIFY(checked);
    }
}

void TestMessageBox::boxesReadThemselves_data()
{
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("keys"); // of the buttons' press actions, in kind order
    QTest::newRow("confirmation") << Box::Confirmation << "Recommencer ?" << "Confirmation"
                                  << QStringList{"Alt+O", "Alt+N"};
    QTest::newRow("information") << Box::Information << "3 réponses justes sur 5  !" << "Information"
                                 << QStringList{QString()};
    QTest::newRow("notice, two lines, a mnemonic marker")
        << Box::Notice << "Tu as mis : \n0 heures  1 minutes && &plus" << "Ombrelis" << QStringList{QString()};
}

// An alert named by its caption, whose message is a label named by the text
// as shown, and whose buttons say which keys press them. The alert's own
// description stays empty: a screen reader would say the message twice.
void TestMessageBox::boxesReadThemselves()
{
    QFETCH(Box, box);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QStringList, keys);
    const QString shown = stripAccelChars(text);

    QAccessible::Role role = QAccessible::NoRole;
    QString name, description, messageName;
    QAccessible::Role messageRole = QAccessible::NoRole;
    QStringList buttonKeys;
    onNextBox<TMessageForm>([&](TMessageForm *form) {
        QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(form);
        role = alert->role();
        name = alert->text(QAccessible::Name);
        description = alert->text(QAccessible::Description);
        for (int i = 0; i < alert->childCount(); ++i) {
            QAccessibleInterface *child = alert->child(i);
            if (child->role() == QAccessible::Button) {
                QAccessibleActionInterface *actions = child->actionInterface();
                buttonKeys << actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0);
            } else if (child->object() == form->findChild<QWidget *>(QStringLiteral("Message"))) {
                messageRole = child->role();
                messageName = child->text(QAccessible::Name);
            }
        }
        QTest::keyClick(form->windowHandle(), Qt::Key_Escape);
    });
    openBox(box, text);
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, caption);
    QCOMPARE(description, QString());
    QCOMPARE(messageRole, QAccessible::StaticText);
    QCOMPARE(messageName, shown);
    QCOMPARE(buttonKeys, keys);
}

void TestMessageBox::otherWindowsTakeNoInputButPaint()
{
    QWidget other;
    auto *layout = new QVBoxLayout(&other);
    auto *button = new QPushButton(QStringLiteral("SCORE"));
    auto *edit = new QLineEdit;
    auto *canvas = new PaintCounter;
    canvas->setMinimumSize(50, 50);
    layout->addWidget(button);
    layout->addWidget(edit);
    layout->addWidget(canvas);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // A window that was disabled before the box, and one that is hidden: the
    // box leaves both as they were.
    QWidget disabledBefore;
    disabledBefore.setEnabled(false);
    disabledBefore.show();
    QWidget hidden;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    edit->setFocus();

    bool disabledWhileOpen = false;
    int paintsWhileOpen = 0;
    onNextBox<TMessageForm>([&](TMessageForm *form) {
        clickThroughWindow(button);
        QTest::keyClick(other.windowHandle(), Qt::Key_X);
        QTest::keyClick(other.windowHandle(), Qt::Key_Return);
        button->click(); // nor does a click made by code get through
        disabledWhileOpen = !other.isEnabled() && !button->isEnabled() && hidden.isEnabled()
                            && form->isEnabled();
        const int before = canvas->paints;
        canvas->update();
        QCoreApplication::processEvents();
        paintsWhileOpen = canvas->paints - before;
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(Boxes::AskYesNo(QStringLiteral("Recommencer ?")), mrYes);
    QCOMPARE(clicks, 0);
    QCOMPARE(edit->text(), QString());
    QVERIFY(disabledWhileOpen);
    QVERIFY(paintsWhileOpen > 0);
    QVERIFY(other.isEnabled());
    QVERIFY(!disabledBefore.isEnabled());
    QVERIFY(hidden.isEnabled());

    // The focus is back where it was, in the window that had the activation.
    QTRY_COMPARE(QApplication::activeWindow(), &other);
    QCOMPARE(QApplication::focusWidget(), edit);
    clickThroughWindow(button);
    QCOMPARE(clicks, 1);
    edit->setFocus();
    QTest::keyClick(other.windowHandle(), Qt::Key_X);
    QCOMPARE(edit->text(), QStringLiteral("x"));
}

// Window managers keep a box above the window it belongs to, and out of the
// taskbar: it belongs to the window that was active, here the second one.
void TestMessageBox::boxBelongsToTheActiveWindow()
{
    QWidget board;
    QWidget help;
    board.show();
    help.show();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));

    QWidget *owner = nullptr;
    QWindow *transientParent = nullptr;
    bool ownWindowAndEnabled = false;
    bool boxActive = false;
    onNextBox<TMessageForm>([&](TMessageForm *form) {
        owner = form->parentWidget();
        transientParent = form->windowHandle()->transientParent();
        ownWindowAndEnabled = form->isWindow() && form->isEnabled() && !help.isEnabled();
        // Closed while active, the box hands the activation back to its owner.
        // On a loaded machine the box may not be active yet. Not
        // qWaitForWindowActive: a window counts as active there while its
        // transient parent is, which the owner still may be.
        boxActive = QTest::qWaitFor([form] { return form->isActiveWindow(); });
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    Boxes::ShowInfo(QStringLiteral("3 réponses justes sur 5  !"));
    QVERIFY(boxActive);
    QCOMPARE(owner, &help);
    QCOMPARE(transientParent, help.windowHandle());
    QVERIFY(ownWindowAndEnabled);
    QTRY_COMPARE(QApplication::activeWindow(), &help);
}

// A box minimised by itself would leave the disabled game with nothing on
// the screen; minimised with the game, it comes back with it.
void TestMessageBox::boxIsNeverMinimisedApartFromItsOwner()
{
    QWidget board;
    board.show();
    board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board));

    bool cameBack = false;
    bool stayedWithOwner = false;
    onNextBox<TMessageForm>([&](TMessageForm *form) {
        form->showMinimized();
        cameBack = QTest::qWaitFor([form] { return !form->isMinimized() && form->isVisible(); });
        board.showMinimized();
        form->showMinimized();
        QTest::qWait(20); // the box's own check runs from the event loop
        stayedWithOwner = form->isMinimized();
        board.showNormal();
        form->showNormal();
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    Boxes::ShowInfo(QStringLiteral("Tout juste ! Bravo !"));
    QVERIFY(cameBack);
    QVERIFY(stayedWithOwner);
}

void TestMessageBox::overrideCursorsLiftedAndRestored()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    bool liftedWhileOpen = false;
    onNextBox<TMessageForm>([&liftedWhileOpen](TMessageForm *form) {
        liftedWhileOpen = QApplication::overrideCursor() == nullptr;
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    Boxes::ShowInfo(QStringLiteral("Tout juste ! Bravo !"));
    QVERIFY(liftedWhileOpen);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    QVERIFY(!QApplication::overrideCursor());
}

void TestMessageBox::cancelMouseModeReachesTheGrabber()
{
    cancelMouseMode(); // nobody holds the mouse: nothing happens

    Grabber grabber;
    grabber.resize(100, 100);
    grabber.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grabber));
    grabber.grabMouse();
    QCOMPARE(QWidget::mouseGrabber(), &grabber);

    QWidget *grabberWhileOpen = &grabber;
    onNextBox<TMessageForm>([&grabberWhileOpen](TMessageForm *form) {
        grabberWhileOpen = QWidget::mouseGrabber();
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    });
    Boxes::ShowNotice(QStringLiteral("Ta note est de : 20/20"));
    QCOMPARE(grabber.cancels, 1);
    QCOMPARE(grabberWhileOpen, nullptr);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void TestMessageBox::applicationQuitGivesCancel()
{
    TModalResult result = 0;
    QTimer::singleShot(0, [&result] {
        onNextBox<TMessageForm>([](TMessageForm *) { QCoreApplication::quit(); });
        result = Boxes::AskYesNo(QStringLiteral("Recommencer ?"));
    });
    QCoreApplication::exec();
    QCOMPARE(result, mrCancel);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
