#include "ElementSurface.h"

#include <QPaintEvent>
#include <QPainter>

#include "ElementAccessibility.h"
#include "TElement.h"

ElementSurface::ElementSurface(TColor background, QWidget *parent)
    : QWidget(parent)
    , m_background(background)
{
    installElementAccessibility();
    // Every pixel is painted here; nothing of the parent needs to show through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ElementSurface::~ElementSurface() = default;

TElement *ElementSurface::elementAt(QPoint point) const
{
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
        TElement &element = **it;
        if (element.visible() && element.enabled() && element.contains(point))
            return &element;
    }
    return nullptr;
}

TElement *ElementSurface::findElement(const QString &name) const
{
    for (const auto &element : m_elements) {
        if (element->name().compare(name, Qt::CaseInsensitive) == 0)
            return element.get();
    }
    return nullptr;
}

QSize ElementSurface::extent() const
{
    QRect occupied(0, 0, 0, 0);
    for (const auto &element : m_elements) {
        if (element->visible())
            occupied |= element->boundsRect();
    }
    for (const QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow())
            occupied |= child->geometry();
    }
    return QSize(qMax(0, occupied.right() + 1), qMax(0, occupied.bottom() + 1));
}

void ElementSurface::invalidate(const QRect &rect)
{
    if (!rect.isEmpty())
        update(rect);
}

// A new element has an empty box: it is painted once it is given its size.
void ElementSurface::elementAdded(TElement &element)
{
    m_readingOrder.append(&element);
    updateExtent();
}

// What changed while the window was hidden is measured before it is painted,
// so that the first paint already has every box in its place.
void ElementSurface::showEvent(QShowEvent *event)
{
    for (const auto &element : m_elements)
        element->measurePendingSize();
    QWidget::showEvent(event);
}

void ElementSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background.resolve());
    for (const auto &element : m_elements) {
        const QRect box = element->boundsRect();
        if (!element->visible() || !event->region().intersects(box))
            continue;
        painter.save();
        painter.translate(box.topLeft());
        painter.setClipRect(QRect(QPoint(0, 0), box.size()), Qt::IntersectClip);
        element->paint(painter);
        painter.restore();
    }
    if (m_overlay)
        m_overlay(painter);
}
