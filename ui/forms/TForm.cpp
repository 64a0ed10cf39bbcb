#include "TForm.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>

#include "ElementSurface.h"
#include "FrameExtents.h"
#include "ScreenPlacement.h"

namespace {

// A plain top-level widget would read as a nameless pane, not as a window.
QAccessibleInterface *formInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm::TForm(const QString &caption, QSize outerSize, TColor background)
    : m_outerSize(outerSize)
    , m_scrollArea(new QScrollArea(this))
    , m_surface(new ElementSurface(background))
{
    static const bool readAsWindows = (QAccessible::installFactory(formInterface), true);
    Q_UNUSED(readAsWindows);
    setWindowTitle(caption);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus); // only the buttons take the focus
    m_scrollArea->setWidgetResizable(true); // the background fills a window larger than its elements
    m_scrollArea->setWidget(m_surface);
    resize(outerSize);
}

// The scroll area fills the client area. Placed by hand: a layout would ask it
// for a size hint, which loads the default font, never drawn, at the first show.
void TForm::resizeEvent(QResizeEvent *event)
{
    m_scrollArea->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TForm::showEvent(QShowEvent *event)
{
    // Restoring a minimised window shows it again, but that is no new show.
    if (!m_shownOnce && !event->spontaneous()) {
        m_shownOnce = true;
        try {
            FormShow();
        } catch (...) {
            placeAtFirstShow(); // a failing show handler does not keep the window from showing
            throw;
        }
        placeAtFirstShow();
    }
    QWidget::showEvent(event);
}

void TForm::placeAtFirstShow()
{
    if (QScreen *screen = screenOfActiveWindow(this)) {
        m_centredFrame = centredTopLeft(screen->geometry(), m_outerSize);
        // On a screen too small for the whole window, the window takes the
        // room the desktop leaves it, and its scroll bars bring every element
        // into reach; larger, SCORE or the banner could lie beyond the edge.
        m_firstOuterSize = m_outerSize.boundedTo(screen->availableGeometry().size());
        // Until the manager tells its frame, the client area stands on the
        // centred point with the whole outer size.
        placeFrame(frameExtentsBeforeMapping(*this, [this](const QMargins &frame) { settleFrame(frame); })
                       .value_or(QMargins()));
    }
    activateWindow(); // takes effect once the window is mapped
}

// The client area goes inside the frame, so that the whole has the outer size
// and its top-left corner lies on the centred point. One request for both, so
// the window manager never sees half of it.
void TForm::placeFrame(const QMargins &frame)
{
    setGeometry(QRect(m_centredFrame + QPoint(frame.left(), frame.top()), m_firstOuterSize.shrunkBy(frame)));
}

// The desktop does not always pass the activation on when the active window
// goes away, and a browser's page never does: hand it to another shown window
// of the program, one that does not stay on top if there is such a window.
void TForm::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous() || (!isActiveWindow() && QApplication::activeWindow()))
        return;
    QWidget *next = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || !window->isEnabled() || window->isMinimized())
            continue;
        if (!next || !(window->windowFlags() & Qt::WindowStaysOnTopHint))
            next = window;
        if (!(next->windowFlags() & Qt::WindowStaysOnTopHint))
            break;
    }
    if (next)
        next->activateWindow();
}

// A frame told only after mapping moves the client area into it, unless the
// player or the desktop has already given the window another state.
void TForm::settleFrame(const QMargins &frame)
{
    if (frame.isNull() || m_firstOuterSize.shrunkBy(frame).isEmpty() || isMaximized() || isMinimized()
        || isFullScreen())
        return;
    placeFrame(frame);
}
