#pragma once

#include <QCursor>
#include <QList>
#include <QPointer>
#include <QWidget>

// What the program's state must look like while a modal box runs, and what it
// goes back to afterwards: no mouse mode in progress, the normal cursors
// instead of any application override, and the window that was active before.
// The other windows are blocked by the box's application modality, so they
// keep painting and get their input back by themselves when the box closes.
class ModalScope
{
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

    // Activates the window that was active when the scope began, if it still
    // exists and is shown; it gets back the focus widget it had.
    void reactivatePrevious();

private:
    QList<QCursor> m_overrideCursors; // bottom of the stack first
    QPointer<QWidget> m_previousActive;
};
