#pragma once

#include <optional>
#include <utility>

#include <QAccessible>
#include <QImage>
#include <QRect>
#include <QString>

#include "TColor.h"
#include "TFont.h"
#include "TextLayout.h"

class ElementSurface;
class QPainter;

// An element drawn by its window rather than being a window of its own: the
// book picture, a dot, a text label. It is hit by the mouse anywhere in its
// box, left and top edges in, right and bottom edges out, whatever it paints.
class TElement
{
public:
    TElement(ElementSurface &surface, const QString &name);
    virtual ~TElement();
    TElement(const TElement &) = delete;
    TElement &operator=(const TElement &) = delete;

    const QString &name() const { return m_name; }
    int left() const { return m_bounds.left(); }
    int top() const { return m_bounds.top(); }
    int width() const { return boundsRect().width(); }
    int height() const { return boundsRect().height(); }
    // A size still to be measured is measured first.
    QRect boundsRect() const;

    // Measures now a size still to be measured, as the surface does before it
    // is shown.
    void measurePendingSize() const
    {
        if (m_sizePending)
            measureSize();
    }

    // Keeps the size, measured or still to be measured.
    void moveTo(QPoint topLeft) { place(QRect(topLeft, m_bounds.size())); }
    // Repaints the old box and then the new one. The size given replaces one
    // still to be measured.
    void setBounds(const QRect &bounds);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool contains(QPoint point) const { return boundsRect().contains(point); }

    // Called with the origin on the element's top-left corner, clipped to its box.
    virtual void paint(QPainter &painter) const = 0;

    // What assistive technology is told the element is: its kind, and a name
    // in the player's language (a label's defaults to the text it shows).
    virtual QAccessible::Role accessibleRole() const = 0;
    QString accessibleName() const;
    void setAccessibleName(const QString &name);
    // What more it tells of itself, beyond its name; none by default.
    const QString &accessibleDescription() const { return m_accessibleDescription; }
    void setAccessibleDescription(const QString &description);
    // The element's interface for assistive technology, made on first use.
    QAccessibleInterface *accessibleInterface() const;
    ElementSurface &surface() const { return m_surface; }

protected:
    void invalidate() const;
    // For an element as large as its content, when the content changes: the
    // old box is repainted and the new size measured by measuredSize(), at
    // once on a shown window, else when the size is first asked for. So a
    // window built hidden measures its texts when it is shown, not before.
    void resizeToContent();
    virtual QSize measuredSize() const { return m_bounds.size(); }
    virtual QString defaultAccessibleName() const { return {}; }
    // Tells assistive technology, if any is listening, that the element changed.
    void notifyAccessibility(QAccessible::Event change) const;

private:
    void place(const QRect &bounds) const;
    void measureSize() const;

    ElementSurface &m_surface;
    QString m_name;
    QString m_accessibleName;
    QString m_accessibleDescription;
    // Mutable so that asking for the size can measure one still pending.
    mutable QRect m_bounds{0, 0, 0, 0};
    mutable bool m_sizePending = false;
    bool m_visible = true;
    bool m_enabled = true;
    mutable QAccessibleInterface *m_accessible = nullptr; // owned by Qt's accessibility cache
};

// A picture drawn at its own size from the element's top-left corner; where it
// does not reach, what lies beneath shows.
class TImage : public TElement
{
public:
    using TElement::TElement;

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    void setAutoSize(bool autoSize);

    void paint(QPainter &painter) const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }

private:
    void adjustSize();

    QImage m_picture;
    bool m_autoSize = false;
};

// A figure with a one-pixel outline (pen) and a fill (brush). Only the figure
// is painted: the corners of a circle's box show what lies beneath.
class TShape : public TElement
{
public:
    enum TShapeType { stRectangle, stCircle };

    using TElement::TElement;

    void setShape(TShapeType shape);
    void setPenColor(TColor color);
    void setBrushColor(TColor color);

    // The figure's box within the element, from its shape.
    QRect figureRect() const;

    void paint(QPainter &painter) const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }

private:
    TShapeType m_shape = stRectangle;
    TColor m_penColor = clBlack;
    TColor m_brushColor = clWhite;
};

// A text, left-aligned from the top, "&" marking a mnemonic. The label is
// exactly as large as its text: it measures again when its caption, font or
// wrapping changes, never when it moves, and keeps its left and top. Wrapped
// text is wrapped within the width the label has when it is measured.
class TLabel : public TElement
{
public:
    TLabel(ElementSurface &surface, const QString &name);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    const TFont &font() const { return m_font; }
    void setFont(const TFont &font);
    void setColor(TColor color);
    void setTransparent(bool transparent);
    void setWordWrap(bool wordWrap);

    void paint(QPainter &painter) const override;
    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }

protected:
    QString defaultAccessibleName() const override;
    QSize measuredSize() const override;

private:
    void textChanged();
    TextBlock layout(int wrapWidth) const;
    // The text as painted: the lines measured, and laid out again only when a
    // wrapped label's width is no longer the one it was measured to.
    const TextBlock &shownText() const;
    int paintWrapWidth() const { return m_wordWrap ? width() : 0; }

    QString m_caption;
    TFont m_font;
    TColor m_color; // the window's colour until set
    bool m_transparent = false;
    bool m_wordWrap = false;
    mutable std::optional<std::pair<int, TextBlock>> m_shown; // wrap width, lines
};
