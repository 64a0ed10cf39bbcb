#include "StillButton.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QChildEvent>
#include <QPointer>

namespace {

// The style's animations of a widget are its children. The pulse cannot be
// refused: the style makes it whenever it paints the default button and has
// none running. It is paused once made, which keeps it, still, in the style's
// hands: the style then paints its first frame and makes no other.
class AnimationStopper : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            // Still being made: looked at once the paint that makes it is over.
            QPointer<QObject> child = static_cast<QChildEvent *>(event)->child();
            QMetaObject::invokeMethod(
                this,
                [child] {
                    if (auto *animation = qobject_cast<QAbstractAnimation *>(child.data()))
                        animation->pause();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void keepStill(QAbstractButton &button)
{
    // The style's own switch for its fades from one look to the next.
    button.setProperty("_q_no_animation", true);
    button.installEventFilter(new AnimationStopper(&button));
}
