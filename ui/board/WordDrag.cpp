#include "WordDrag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "CancelMode.h"
#include "ElementSurface.h"
#include "ScreenPlacement.h"
#include "TElement.h"

WordDrag::WordDrag(ElementSurface &board)
    : QObject(&board)
    , m_board(board)
{
    board.installEventFilter(this);
}

WordDrag::~WordDrag()
{
    if (isDragging())
        finish(std::nullopt);
}

void WordDrag::setDraggable(TLabel &word)
{
    m_draggable.append(&word);
}

void WordDrag::bindDragOver(const TElement &element, DragOverHandler handler)
{
    m_elementDragOver.emplace(&element, std::move(handler));
}

void WordDrag::bindDragOver(const QWidget &window, DragOverHandler handler)
{
    m_windowDragOver.emplace(&window, std::move(handler));
}

DropTarget WordDrag::targetIn(const WindowPoint &point)
{
    if (!point.window)
        return {};
    QWidget *widget = point.window->childAt(point.local);
    for (QWidget *w = widget; w && w != point.window; w = w->parentWidget()) {
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return {button, nullptr};
    }
    DropTarget target{point.window, nullptr};
    if (auto *surface = qobject_cast<ElementSurface *>(widget ? widget : point.window))
        target.element = surface->elementAt(surface->mapFrom(point.window, point.local));
    return target;
}

bool WordDrag::dropAt(TLabel &word, QPoint onBoard)
{
    const DropTarget target{m_board.window(), m_board.elementAt(onBoard)};
    if (!accepts(target))
        return false;
    if (m_endDrag)
        m_endDrag(word, target);
    return true;
}

bool WordDrag::accepts(const DropTarget &target) const
{
    if (target.element) {
        const auto found = m_elementDragOver.constFind(target.element);
        return found != m_elementDragOver.constEnd() && (*found)();
    }
    const auto found = m_windowDragOver.constFind(target.widget);
    return found != m_windowDragOver.constEnd() && (*found)();
}

void WordDrag::start(TLabel &word, QPoint globalPos)
{
    m_word = &word;
    m_target = {};
    m_stacking.read(*m_board.window());
    // The pointer shape in force now comes back when the drag ends.
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    m_accepting = false;
    if (!windowPlacesHidden())
        m_board.grabMouse();
    qApp->installEventFilter(this);
    follow(globalPos);
}

void WordDrag::follow(QPoint globalPos)
{
    m_target = targetIn(m_stacking.windowAt(globalPos));
    const bool accepting = accepts(m_target);
    // Changing the cursor only when the answer changes keeps a motion over the
    // same target down to a hit test.
    if (accepting != m_accepting) {
        m_accepting = accepting;
        QApplication::changeOverrideCursor(accepting ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    }
}

void WordDrag::finish(std::optional<QPoint> dropPos)
{
    qApp->removeEventFilter(this);
    m_board.releaseMouse();
    const DropTarget target = dropPos ? targetIn(m_stacking.windowAtNow(*dropPos)) : DropTarget{};
    const bool accepted = dropPos && accepts(target);
    QApplication::restoreOverrideCursor();
    TLabel &word = *m_word;
    m_word = nullptr;
    m_target = {};
    if (m_endDrag)
        m_endDrag(word, accepted ? target : DropTarget{});
}

bool WordDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (isDragging())
        return filterDuringDrag(event);

    if (watched != &m_board
        || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick))
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    auto *word = dynamic_cast<TLabel *>(m_board.elementAt(mouse->position().toPoint()));
    if (!word || !m_draggable.contains(word))
        return false;
    start(*word, mouse->globalPosition().toPoint());
    return true;
}

// While a word is dragged this filter sees every event of the program first:
// the mouse and Escape belong to the drag, everything else goes on as usual.
bool WordDrag::filterDuringDrag(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        follow(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            finish(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        if (event->type() == QEvent::KeyPress)
            finish(std::nullopt);
        return true;
    case QEvent::ApplicationDeactivate:
        finish(std::nullopt);
        return false;
    default:
        if (event->type() == cancelModeEventType()) {
            finish(std::nullopt);
            return true;
        }
        return false;
    }
}
