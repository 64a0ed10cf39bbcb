#include "OwnedBox.h"

#include <QDialog>
#include <QEvent>
#include <QTimer>

#include "TaskbarEntry.h"

namespace {

class OwnedBoxFilter : public QObject
{
public:
    explicit OwnedBoxFilter(QDialog &box)
        : QObject(&box)
        , m_box(box)
    {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_box)
            return false;
        if (event->type() == QEvent::Show)
            leaveOutOfTaskbar(m_box);
        else if (event->type() == QEvent::WindowStateChange && m_box.isMinimized())
            // The owner's own change, when both go together, may come just after.
            QTimer::singleShot(0, this, [this] { restoreAlone(); });
        return false;
    }

private:
    void restoreAlone()
    {
        const QWidget *owner = m_box.parentWidget();
        if (!m_box.isMinimized() || !m_box.isVisible() || (owner && owner->window()->isMinimized()))
            return;
        m_box.setWindowState(m_box.windowState() & ~Qt::WindowMinimized);
        m_box.activateWindow();
    }

    QDialog &m_box;
};

} // namespace

void keepWithOwner(QDialog &box)
{
    box.setEnabled(true);
    new OwnedBoxFilter(box);
}
