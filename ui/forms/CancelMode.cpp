#include "CancelMode.h"

#include <QCoreApplication>
#include <QWidget>

QEvent::Type cancelModeEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void cancelMouseMode()
{
    if (QWidget *grabber = QWidget::mouseGrabber()) {
        QEvent cancel(cancelModeEventType());
        QCoreApplication::sendEvent(grabber, &cancel);
    }
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
