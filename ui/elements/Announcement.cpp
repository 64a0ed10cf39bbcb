#include "Announcement.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

QAccessibleInterface *announcementInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcement") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget &window)
    : QWidget(&window)
{
    static const bool readAsNotifications = (QAccessible::installFactory(announcementInterface), true);
    Q_UNUSED(readAsNotifications);
    setObjectName(QStringLiteral("Announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    window.installEventFilter(this);
}

void Announcement::say(const QString &sentence)
{
    setAccessibleName(sentence);
    if (window()->isActiveWindow())
        appear();
    else
        m_waiting = true;
}

void Announcement::appear()
{
    m_waiting = false;
    hide();
    show();
}

bool Announcement::eventFilter(QObject *, QEvent *event)
{
    if (m_waiting && event->type() == QEvent::WindowActivate)
        appear();
    else if (event->type() == QEvent::Hide)
        m_waiting = false; // nothing is said into a window that went away
    return false;
}
