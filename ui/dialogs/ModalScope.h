#pragma once

#include <QCursor>
#include <QList>
#include <QPointer>
#include <QWidget>

// What the program's state must look like while a modal box runs, and what it
// goes back to afterwards: no mouse mode in progress, the normal cursors
// instead of any application override, and every other window of the program
// disabled. Application modality alone would only filter input events; a
// disabled window also refuses accessibility actions and programmatic clicks,
// so nothing reaches the game while a box is open. The windows keep painting.
//
// The scope ends with its destruction: the cursors come back, exactly the
// windows it disabled are enabled again with the focus where it was, and, if
// asked for, the window that was active before gets the activation back.
class ModalScope
{
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

    // The window that was active when the scope began (or, between two boxes,
    // the one the last box handed the activation back to) while it is shown:
    // the box's owner, which window managers keep it above. None otherwise.
    QWidget *owner() const
    {
        return m_previousActive && m_previousActive->isVisible() ? m_previousActive.data() : nullptr;
    }

    // Whether the end of the scope activates the window that was active when
    // it began (if it still exists and is shown). Only a box that still had
    // the activation hands it back: a program the user switched to keeps it.
    void setReactivatePrevious(bool reactivate) { m_reactivatePrevious = reactivate; }

private:
    struct DisabledWindow {
        QPointer<QWidget> window;
        QPointer<QWidget> focus; // disabling a window takes the focus from it
    };

    void disableOtherWindows();
    void enableDisabledWindows();

    QList<QCursor> m_overrideCursors; // bottom of the stack first
    QList<DisabledWindow> m_disabled;
    QPointer<QWidget> m_previousActive;
    bool m_reactivatePrevious = false;
};
