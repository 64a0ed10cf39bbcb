#include "ElementAccessibility.h"

#include "ElementSurface.h"
#include "TElement.h"

AccessibleElement::AccessibleElement(const TElement &element)
    : m_element(element)
{
}

QWindow *AccessibleElement::window() const
{
    return m_element.surface().window()->windowHandle();
}

QAccessibleInterface *AccessibleElement::parent() const
{
    return QAccessible::queryAccessibleInterface(&m_element.surface());
}

QString AccessibleElement::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return m_element.accessibleName();
    case QAccessible::Description:
        return m_element.accessibleDescription();
    default:
        return {};
    }
}

QRect AccessibleElement::rect() const
{
    const QRect box = m_element.boundsRect();
    return QRect(m_element.surface().mapToGlobal(box.topLeft()), box.size());
}

QAccessible::Role AccessibleElement::role() const
{
    return m_element.accessibleRole();
}

QAccessible::State AccessibleElement::state() const
{
    const ElementSurface &surface = m_element.surface();
    QAccessible::State state;
    state.invisible = !m_element.visible() || !surface.isVisible();
    state.disabled = !m_element.enabled() || !surface.isEnabled();
    state.readOnly = true;
    return state;
}

AccessibleSurface::AccessibleSurface(ElementSurface *surface)
    : QAccessibleWidget(surface, QAccessible::Client)
{
}

const ElementSurface &AccessibleSurface::surface() const
{
    return *static_cast<const ElementSurface *>(widget());
}

int AccessibleSurface::childCount() const
{
    return int(surface().readingOrder().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface *AccessibleSurface::child(int index) const
{
    const QList<const TElement *> &elements = surface().readingOrder();
    if (index < 0)
        return nullptr;
    if (index < elements.size())
        return elements.at(index)->accessibleInterface();
    return QAccessibleWidget::child(index - int(elements.size()));
}

int AccessibleSurface::indexOfChild(const QAccessibleInterface *child) const
{
    const QList<const TElement *> &elements = surface().readingOrder();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (elements.at(i)->accessibleInterface() == child)
            return int(i);
    }
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : widgetIndex + int(elements.size());
}

// The buttons lie above every element, as they do for the mouse.
QAccessibleInterface *AccessibleSurface::childAt(int x, int y) const
{
    for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
        QAccessibleInterface *button = QAccessibleWidget::child(i);
        if (button && button->rect().contains(x, y))
            return button;
    }
    const TElement *element = surface().elementAt(surface().mapFromGlobal(QPoint(x, y)));
    return element ? element->accessibleInterface() : nullptr;
}

namespace {

QAccessibleInterface *surfaceInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("ElementSurface") && object && object->isWidgetType())
        return new AccessibleSurface(static_cast<ElementSurface *>(object));
    return nullptr;
}

} // namespace

void installElementAccessibility()
{
    static const bool installed = (QAccessible::installFactory(surfaceInterface), true);
    Q_UNUSED(installed);
}
