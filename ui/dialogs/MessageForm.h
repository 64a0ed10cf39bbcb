#pragma once

#include <QDialog>
#include <QList>

#include "MessageBox.h"
#include "MessageLayout.h"
#include "TextLayout.h"

class QPushButton;

// The window of one message box: the icon "Image" (for types that have one),
// the text "Message" and one push button per requested kind, named after the
// kind ("Yes", "No", "OK"), in kind order. Built, laid out and placed on the
// screen by the constructor; run() shows it modally.
class TMessageForm : public QDialog
{
    Q_OBJECT

public:
    // The box belongs to `owner` (none: to no window), as a window of its own
    // that the window manager keeps above it and out of the taskbar.
    TMessageForm(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, QWidget *owner = nullptr);

    // Runs the box application-modal with the focus on its first button and
    // returns the code of the pressed button, or mrCancel when the box was
    // closed, or its loop ended, without one. The box is hidden afterwards.
    TModalResult run();

    // Whether the box was the active window at the moment it closed.
    bool wasActiveAtClose() const { return m_activeAtClose; }

    // What Ctrl+C puts on the clipboard: caption, text and button captions
    // between divider lines, every part ending in CR LF.
    QString copyText() const;

    void done(int result) override;
    void reject() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The message laid out to fit `room`, the screen less the window frame.
    TextBlock measureText(const QFontMetrics &metrics, const MessageUnits &units, QSize room,
                          bool hasIcon) const;
    void addButtons(TMsgDlgButtons buttons);
    bool handleKey(const QKeyEvent &event);
    void moveFocus(int step);
    void copyToClipboard();
    QPushButton *buttonWithMnemonic(int key) const;

    QString m_text;
    QList<TMsgDlgBtn> m_kinds;
    QList<QPushButton *> m_buttons; // in kind order
    QPushButton *m_cancelButton = nullptr;
    bool m_activeAtClose = false;
};
