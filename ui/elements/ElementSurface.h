#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "TColor.h"

class QPainter;
class TElement;

// The client area of a window: fills itself with the window colour and paints
// its drawn elements over it in creation order, the later ones on top. Buttons
// are child widgets and so lie above every element.
class ElementSurface : public QWidget
{
    Q_OBJECT

public:
    explicit ElementSurface(TColor background, QWidget *parent = nullptr);
    ~ElementSurface() override;

    TColor background() const { return m_background; }

    // Creates an element on top of all the others.
    template<class Element>
    Element &add(const QString &name)
    {
        auto element = std::make_unique<Element>(*this, name);
        Element &added = *element;
        m_elements.push_back(std::move(element));
        elementAdded(added);
        return added;
    }

    const std::vector<std::unique_ptr<TElement>> &elements() const { return m_elements; }
    // The topmost visible and enabled element whose box holds the point, or none.
    TElement *elementAt(QPoint point) const;
    // By name, without regard to case.
    TElement *findElement(const QString &name) const;

    // The order in which assistive technology reads the elements: creation
    // order, unless the window's layout reads otherwise.
    const QList<const TElement *> &readingOrder() const { return m_readingOrder; }
    void setReadingOrder(const QList<const TElement *> &order) { m_readingOrder = order; }

    // The bottom-right corner of what the elements and the buttons occupy.
    QSize extent() const;
    // The scroll range: asked for by the scroll area when it lays out, so a
    // hidden window's texts are measured when it is shown.
    QSize sizeHint() const override { return extent(); }
    QSize minimumSizeHint() const override { return extent(); }

    // Marks a rectangle for repainting; the elements call it when they change.
    void invalidate(const QRect &rect);

    // Drawn over every element, for marks that are no element and take no
    // part in hit tests or reading (the board's keyboard play draws them);
    // whoever sets it invalidates what it changes. Nothing when unset.
    using Overlay = std::function<void(QPainter &)>;
    void setOverlay(Overlay paint) { m_overlay = std::move(paint); }

    // Called when an element moves or resizes, and by the window once its
    // buttons are placed: the scroll range is asked for again.
    void updateExtent() { updateGeometry(); }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void elementAdded(TElement &element);

    TColor m_background;
    std::vector<std::unique_ptr<TElement>> m_elements;
    QList<const TElement *> m_readingOrder; // creation order unless set
    Overlay m_overlay;
};
