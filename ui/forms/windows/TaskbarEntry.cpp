#include "TaskbarEntry.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Windows gives a taskbar button to every window without an owner, and none
// to a window that has one. A box is owned by the window that opened it. The
// help window gets an owner that is never shown, as the program's hidden
// application window would be: no button of its own, and nothing that keeps
// it above the board either, as an owner would.
void leaveOutOfTaskbar(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (!handle || handle->transientParent())
        return;
    static QWindow *const hiddenOwner = [] {
        auto *owner = new QWindow;
        owner->create();
        static_cast<QObject *>(owner)->setParent(QCoreApplication::instance()); // gone with the program
        return owner;
    }();
    handle->setTransientParent(hiddenOwner);
}
