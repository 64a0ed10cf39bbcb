#include "OwnedBox.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "ScreenPlacement.h"
#include "TaskbarEntry.h"

namespace {

// The filter has no meta-object of its own: it is found among the box's
// children by its name.
const QString filterName = QStringLiteral("OwnedBoxFilter");

class OwnedBoxFilter : public QObject
{
public:
    explicit OwnedBoxFilter(QDialog &box)
        : QObject(&box)
        , m_box(box)
        , m_owner(box.parentWidget() ? box.parentWidget()->window() : nullptr)
    {
        setObjectName(filterName);
        box.installEventFilter(this);
        if (m_owner)
            m_owner->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_owner) {
            // A compositor that keeps no box above its owner (sway) raises the
            // owner when it is clicked: the box comes back over it at once,
            // before the game looks frozen under it.
            if (event->type() == QEvent::WindowActivate && m_box.isVisible())
                QTimer::singleShot(0, this, [this] { bringBack(); });
            return false;
        }
        if (watched != &m_box)
            return false;
        if (event->type() == QEvent::Show)
            leaveOutOfTaskbar(m_box);
        else if (event->type() == QEvent::WindowStateChange && m_box.isMinimized())
            // The owner's own change, when both go together, may come just after.
            QTimer::singleShot(0, this, [this] { restoreAlone(); });
        return false;
    }

    bool shownAgain() const { return m_shownAgain; }
    void clearShownAgain() { m_shownAgain = false; }

private:
    // Where the program places its windows (X11, Windows) the window manager
    // keeps the box above its owner and this only hands the activation back.
    // On Wayland a program cannot raise a window: a compositor that honours
    // activation requests raises the box, and one that marks the box urgent
    // instead leaves the owner active, so the box is shown anew.
    void bringBack()
    {
        if (!m_box.isVisible() || !m_owner || !m_owner->isActiveWindow())
            return;
        m_box.raise();
        m_box.activateWindow();
        if (windowPlacesHidden())
            QTimer::singleShot(activationTime, this, [this] { showAgainIfBelow(); });
    }

    void showAgainIfBelow()
    {
        if (!m_box.isVisible() || !m_owner || !m_owner->isActiveWindow())
            return;
        m_shownAgain = true;
        m_box.hide(); // ends the box's loop, which runWithOwner() runs again
    }

    // How long a compositor takes to answer an activation request.
    static constexpr int activationTime = 150;

    void restoreAlone()
    {
        const QWidget *owner = m_box.parentWidget();
        if (!m_box.isMinimized() || !m_box.isVisible() || (owner && owner->window()->isMinimized()))
            return;
        m_box.setWindowState(m_box.windowState() & ~Qt::WindowMinimized);
        m_box.activateWindow();
    }

    QDialog &m_box;
    QPointer<QWidget> m_owner;
    bool m_shownAgain = false;
};

} // namespace

void keepWithOwner(QDialog &box)
{
    box.setEnabled(true);
    new OwnedBoxFilter(box);
}

int runWithOwner(QDialog &box)
{
    auto *filter = static_cast<OwnedBoxFilter *>(box.findChild<QObject *>(filterName, Qt::FindDirectChildrenOnly));
    int result = 0;
    do {
        if (filter)
            filter->clearShownAgain();
        result = box.exec();
    } while (filter && filter->shownAgain());
    return result;
}
