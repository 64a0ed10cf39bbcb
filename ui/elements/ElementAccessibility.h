#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>

class ElementSurface;
class TElement;

// The drawn elements have no widgets of their own, so assistive technology
// would see a window's client area as one blank pane. These interfaces show it
// each element instead: its kind, its name and where it is on the screen, as
// children of the surface in the window's reading order, before the buttons.

// One drawn element. Made by the element itself (TElement::accessibleInterface)
// and removed from Qt's accessibility cache when the element goes.
class AccessibleElement : public QAccessibleInterface
{
public:
    explicit AccessibleElement(const TElement &element);

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override { return {}; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const TElement &m_element;
};

// The surface of a window: its elements, then its buttons.
class AccessibleSurface : public QAccessibleWidget
{
public:
    explicit AccessibleSurface(ElementSurface *surface);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    const ElementSurface &surface() const;
};

// Lets Qt build an AccessibleSurface for every ElementSurface; done once.
void installElementAccessibility();
