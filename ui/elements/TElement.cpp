#include "TElement.h"

#include <QFontMetrics>
#include <QPainter>

#include "ElementAccessibility.h"
#include "ElementSurface.h"

TElement::TElement(ElementSurface &surface, const QString &name)
    : m_surface(surface)
    , m_name(name)
{
}

TElement::~TElement()
{
    if (m_accessible)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_accessible));
}

QString TElement::accessibleName() const
{
    return m_accessibleName.isEmpty() ? defaultAccessibleName() : m_accessibleName;
}

void TElement::setAccessibleName(const QString &name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    notifyAccessibility(QAccessible::NameChanged);
}

void TElement::setAccessibleDescription(const QString &description)
{
    if (description == m_accessibleDescription)
        return;
    m_accessibleDescription = description;
    notifyAccessibility(QAccessible::DescriptionChanged);
}

QAccessibleInterface *TElement::accessibleInterface() const
{
    if (!m_accessible) {
        m_accessible = new AccessibleElement(*this);
        QAccessible::registerAccessibleInterface(m_accessible);
    }
    return m_accessible;
}

// Nothing is made while no assistive technology listens (Qt would drop the
// event anyway): the game pays for its interfaces only when someone reads them.
void TElement::notifyAccessibility(QAccessible::Event change) const
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(accessibleInterface(), change);
    QAccessible::updateAccessibility(&event);
}

QRect TElement::boundsRect() const
{
    measurePendingSize();
    return m_bounds;
}

void TElement::setBounds(const QRect &bounds)
{
    m_sizePending = false;
    place(bounds);
}

void TElement::resizeToContent()
{
    invalidate();
    m_sizePending = true;
    if (m_surface.isVisible())
        measureSize();
    else
        m_surface.updateExtent();
}

void TElement::measureSize() const
{
    m_sizePending = false; // first, so that measuredSize() reads the size the element has
    place(QRect(m_bounds.topLeft(), measuredSize()));
}

void TElement::place(const QRect &bounds) const
{
    if (bounds == m_bounds)
        return;
    invalidate();
    m_bounds = bounds;
    invalidate();
    m_surface.updateExtent();
    notifyAccessibility(QAccessible::LocationChanged);
}

void TElement::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    invalidate();
}

void TElement::invalidate() const
{
    m_surface.invalidate(m_bounds);
}

// --- TImage ---

void TImage::setPicture(const QImage &picture)
{
    m_picture = picture;
    invalidate();
    adjustSize();
}

void TImage::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    adjustSize();
}

void TImage::adjustSize()
{
    if (m_autoSize && !m_picture.isNull())
        setBounds(QRect(boundsRect().topLeft(), m_picture.deviceIndependentSize().toSize()));
}

void TImage::paint(QPainter &painter) const
{
    painter.drawImage(QPoint(0, 0), m_picture);
}

// --- TShape ---

void TShape::setShape(TShapeType shape)
{
    m_shape = shape;
    invalidate();
}

void TShape::setPenColor(TColor color)
{
    m_penColor = color;
    invalidate();
}

void TShape::setBrushColor(TColor color)
{
    m_brushColor = color;
    invalidate();
}

// The one-pixel outline lies on the figure's edge, so the figure fills the
// box; a circle takes the largest square that fits, centred.
QRect TShape::figureRect() const
{
    int x = 0;
    int y = 0;
    int w = width();
    int h = height();
    if (m_shape == stCircle) {
        const int side = qMin(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    return QRect(x, y, w, h);
}

void TShape::paint(QPainter &painter) const
{
    const QRect figure = figureRect();
    if (figure.width() <= 0 || figure.height() <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(m_brushColor.resolve());
    QPen pen(m_penColor.resolve(), 1);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // Qt's aliased outline of a w × h rectangle covers w + 1 columns: ask for one
    // less, so the figure covers exactly columns x to x + w − 1.
    const QRect outline = figure.adjusted(0, 0, -1, -1);
    if (m_shape == stCircle)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}

// --- TLabel ---

TLabel::TLabel(ElementSurface &surface, const QString &name)
    : TElement(surface, name)
    , m_color(surface.background())
{
    textChanged();
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    textChanged();
    notifyAccessibility(QAccessible::NameChanged);
}

void TLabel::setFont(const TFont &font)
{
    m_font = font;
    textChanged();
}

void TLabel::setColor(TColor color)
{
    m_color = color;
    invalidate();
}

void TLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    invalidate();
}

void TLabel::setWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    textChanged();
}

QString TLabel::defaultAccessibleName() const
{
    return stripAccelChars(m_caption);
}

TextBlock TLabel::layout(int wrapWidth) const
{
    // An empty caption still takes the room of one blank.
    const QString text = m_caption.isEmpty() ? QStringLiteral(" ") : m_caption;
    TextOptions options;
    options.wrapWidth = wrapWidth;
    return layoutText(QFontMetrics(makeQFont(m_font)), text, options);
}

void TLabel::textChanged()
{
    m_shown.reset();
    resizeToContent();
}

QSize TLabel::measuredSize() const
{
    // Wrapped text is measured within the current width, then the label
    // narrows to its widest line (or widens for a word that does not fit).
    const int wrapWidth = m_wordWrap ? qMax(1, width()) : 0;
    TextBlock block = layout(wrapWidth);
    const QSize size(block.width, block.height);
    // Painted as measured: the lines are kept for the width the label takes now.
    m_shown.emplace(m_wordWrap ? size.width() : 0, std::move(block));
    return size;
}

const TextBlock &TLabel::shownText() const
{
    if (!m_shown || m_shown->first != paintWrapWidth())
        m_shown.emplace(paintWrapWidth(), layout(paintWrapWidth()));
    return m_shown->second;
}

void TLabel::paint(QPainter &painter) const
{
    if (!m_transparent)
        painter.fillRect(QRect(0, 0, width(), height()), m_color.resolve());
    painter.setFont(makeQFont(m_font));
    painter.setPen(m_font.Color.resolve());
    drawTextBlock(painter, shownText(), QPoint(0, 0));
}
