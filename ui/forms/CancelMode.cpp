#include "CancelMode.h"

#include <QCoreApplication>
#include <QWidget>

QEvent::Type cancelModeEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// Where the desktop grants no grab (Wayland), a mouse mode lives on the
// press's own hold on the pointer and hears the event through the
// application's event filters, as it is sent to the application.
void cancelMouseMode()
{
    QObject *holder = QWidget::mouseGrabber();
    QEvent cancel(cancelModeEventType());
    QCoreApplication::sendEvent(holder ? holder : QCoreApplication::instance(), &cancel);
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
