#include "MessageForm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "BoxAccessibility.h"
#include "ButtonKinds.h"
#include "ClipboardWriter.h"
#include "ErrorBox.h"
#include "FrameExtents.h"
#include "MessageLayout.h"
#include "MessageText.h"
#include "OwnedBox.h"
#include "ScreenPlacement.h"
#include "StillButton.h"
#include "TextLayout.h"

namespace {

struct TypeInfo {
    QString caption;
    bool hasIcon;
    QStyle::StandardPixmap icon;
};

TypeInfo typeInfo(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtInformation:
        return {QStringLiteral("Information"), true, QStyle::SP_MessageBoxInformation};
    case TMsgDlgType::mtConfirmation:
        return {QStringLiteral("Confirmation"), true, QStyle::SP_MessageBoxQuestion};
    case TMsgDlgType::mtCustom:
        break;
    }
    return {QCoreApplication::applicationName(), false, QStyle::SP_CustomBase};
}

// The desktop's message font, read anew for every box.
QFont messageFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (font.family().isEmpty()) {
        font = QFont(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(11);
    }
    return font;
}

// Keeps only the lines that fit in `maxHeight`; a text of thousands of lines
// would otherwise make a box taller than any screen, its buttons out of reach.
void clipToHeight(TextBlock &block, int maxHeight)
{
    const qsizetype maxLines = qMax(1, maxHeight / qMax(1, block.lineHeight));
    if (block.lines.size() <= maxLines)
        return;
    block.lines.resize(maxLines);
    block.width = 0;
    for (const TextLine &line : std::as_const(block.lines))
        block.width = qMax(block.width, line.width);
    block.height = int(maxLines) * block.lineHeight;
}

} // namespace

TMessageForm::TMessageForm(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_text(text)
{
    installBoxAccessibility();
    keepWithOwner(*this);
    const TypeInfo info = typeInfo(type);
    setWindowTitle(info.caption);
    setFont(messageFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);

    const QFontMetrics metrics(font());
    const FontUnits measured = fontUnits(metrics);
    const MessageUnits units = messageUnits(measured.charWidth, measured.textHeight);
    create(); // the window manager is asked for its frame before the box is mapped
    const QMargins frame = frameExtentsBeforeMapping(*this).value_or(QMargins());
    const QRect screen = screenOfActiveWindow()->geometry();

    QLabel *image = nullptr;
    if (info.hasIcon) {
        image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(style()->standardIcon(info.icon).pixmap(messageIconSize, messageIconSize));
    }
    auto *message = new MessageText(measureText(metrics, units, screen.size().shrunkBy(frame), info.hasIcon), this);
    // Read out as shown: with its line breaks, without the mnemonic markers;
    // the box's own description stays empty, or screen readers say it twice.
    message->setAccessibleName(stripAccelChars(m_text));
    addButtons(buttons);

    int captionsWidth = 0;
    for (const TMsgDlgBtn kind : std::as_const(m_kinds))
        captionsWidth = qMax(captionsWidth, captionWidth(kind, metrics));
    const MessageLayout layout = layoutMessage({.charWidth = measured.charWidth,
                                                .textHeight = measured.textHeight,
                                                .textSize = QSize(message->block().width,
                                                                  message->block().height),
                                                .hasIcon = info.hasIcon,
                                                .buttonCount = int(m_buttons.size()),
                                                .captionWidth = captionsWidth});
    setFixedSize(layout.clientSize);
    if (image)
        image->setGeometry(layout.iconRect);
    message->setGeometry(layout.textRect);
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setGeometry(layout.buttonRects.at(i));
    // The client area inside the frame, whose corner lies on the centred point.
    const QPoint frameCorner = centredTopLeft(screen, layout.clientSize.grownBy(frame));
    setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), layout.clientSize));
}

TextBlock TMessageForm::measureText(const QFontMetrics &metrics, const MessageUnits &units, QSize room,
                                    bool hasIcon) const
{
    // A word too long even for the whole screen is cut between characters;
    // a monitor narrower than half the primary screen narrows the wrap too.
    const int iconColumn = hasIcon ? messageIconSize + units.horizontalSpacing : 0;
    TextOptions options;
    options.breakWidth = qMax(metrics.averageCharWidth(),
                              room.width() - 2 * units.horizontalMargin - iconColumn);
    options.wrapWidth = qMin(QGuiApplication::primaryScreen()->geometry().width() / 2, options.breakWidth);
    TextBlock block = layoutText(metrics, m_text, options);
    clipToHeight(block, room.height() - units.buttonHeight - units.verticalSpacing - 2 * units.verticalMargin);
    return block;
}

void TMessageForm::addButtons(TMsgDlgButtons buttons)
{
    m_kinds = buttons.inKindOrder();
    for (const TMsgDlgBtn kind : std::as_const(m_kinds)) {
        const ButtonKindInfo &info = buttonKindInfo(kind);
        auto *button = new QPushButton(info.caption, this);
        button->setObjectName(QLatin1String(info.name));
        button->setAutoDefault(true);
        keepStill(*button);
        // The caption's Alt shortcut stays, for assistive technology to read
        // as the button's key; the keys themselves are handleKey()'s, with
        // and without Alt (see event()).
        button->installEventFilter(this);
        const TModalResult result = info.result;
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        m_buttons << button;
    }
    const auto cancelKind = buttons.contains(TMsgDlgBtn::mbNo) ? TMsgDlgBtn::mbNo : TMsgDlgBtn::mbOK;
    const qsizetype cancelIndex = m_kinds.indexOf(cancelKind);
    m_cancelButton = cancelIndex >= 0 ? m_buttons.at(cancelIndex) : nullptr;
}

TModalResult TMessageForm::run()
{
    setResult(mrCancel);
    setWindowModality(Qt::ApplicationModal);
    if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus();
    runWithOwner(*this);
    // The loop also ends when the application is told to quit; the box then
    // still stands and has no result of its own.
    if (isVisible()) {
        m_activeAtClose = isActiveWindow();
        hide();
    }
    return result();
}

void TMessageForm::done(int result)
{
    m_activeAtClose = isActiveWindow();
    QDialog::done(result);
}

void TMessageForm::reject()
{
    done(mrCancel);
}

QString TMessageForm::copyText() const
{
    const QString lineEnd = QStringLiteral("\r\n");
    const QString divider = QString(27, QLatin1Char('-')) + lineEnd;
    QString captions;
    for (const TMsgDlgBtn kind : m_kinds)
        captions += QString(buttonKindInfo(kind).caption).remove(QLatin1Char('&')) + QStringLiteral("   ");
    return divider + windowTitle() + lineEnd + divider + m_text + lineEnd + divider + captions + lineEnd
           + divider;
}

// Every key reaches the box as a key press: no shortcut of a button fires
// instead (it would click only after a delay, and never for the plain letter).
bool TMessageForm::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

bool TMessageForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_buttons.contains(watched))
        return handleKey(*static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

void TMessageForm::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(*event))
        QDialog::keyPressEvent(event);
}

bool TMessageForm::handleKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); plain && focused)
            focused->click();
        return true;
    case Qt::Key_Escape:
        if (plain && m_cancelButton)
            m_cancelButton->click();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocus(+1);
        return true;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveFocus(-1);
        return true;
    case Qt::Key_C:
        if (modifiers == Qt::ControlModifier) {
            copyToClipboard();
            return true;
        }
        break;
    case Qt::Key_F4:
        // Desktops without a window manager have nobody else to close on Alt+F4.
        if (modifiers == Qt::AltModifier) {
            close();
            return true;
        }
        break;
    default:
        break;
    }
    if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
        if (QPushButton *button = buttonWithMnemonic(event.key())) {
            button->click();
            return true;
        }
    }
    return false;
}

void TMessageForm::moveFocus(int step)
{
    const qsizetype count = m_buttons.size();
    if (count == 0)
        return;
    const qsizetype current = m_buttons.indexOf(focusWidget());
    const qsizetype next = current < 0 ? 0 : (current + step + count) % count;
    m_buttons.at(next)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

QPushButton *TMessageForm::buttonWithMnemonic(int key) const
{
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(buttonKindInfo(m_kinds.at(i)).caption);
        if (!mnemonic.isEmpty() && mnemonic[0].key() == key)
            return m_buttons.at(i);
    }
    return nullptr;
}

void TMessageForm::copyToClipboard()
{
    QApplication::beep();
    if (!writeClipboardText(copyText()))
        ShowErrorBox(QStringLiteral("Impossible d'ouvrir le Presse-papiers"));
}
