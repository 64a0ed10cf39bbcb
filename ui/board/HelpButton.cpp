#include "HelpButton.h"

#include <QPainter>

#include "TColor.h"
#include "TextLayout.h"

namespace {

constexpr int GlyphSize = 18;
constexpr int GlyphSpacing = 4;

// The classic help glyph is a blue question mark: the scheme's link colour is
// its counterpart in light and dark schemes alike. A scheme whose link colour
// does not stand out from the button face gets the button's text colour.
QColor glyphColour(const QPalette &colours, bool enabled)
{
    if (!enabled)
        return colours.color(QPalette::Disabled, QPalette::ButtonText);
    const QColor link = colours.color(QPalette::Active, QPalette::Link);
    constexpr double legibleForLargeText = 3.0;
    if (contrastRatio(link, colours.color(QPalette::Active, QPalette::Button)) >= legibleForLargeText)
        return link;
    return colours.color(QPalette::Active, QPalette::ButtonText);
}

void drawQuestionGlyph(QPainter &painter, const QRect &box, const QFont &textFont, const QColor &colour)
{
    QFont font = textFont;
    font.setBold(true);
    font.setUnderline(false);
    font.setPixelSize(box.height());
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
}

} // namespace

HelpButton::HelpButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void HelpButton::paintGlyphAndText(QPainter &painter, QPoint offset) const
{
    const TextBlock caption = layoutText(fontMetrics(), text(), TextOptions{});
    const int contentWidth = GlyphSize + GlyphSpacing + caption.width;
    const QPoint topLeft = QPoint((width() - contentWidth) / 2, (height() - caption.height) / 2) + offset;
    drawQuestionGlyph(painter, QRect(topLeft.x(), (height() - GlyphSize) / 2 + offset.y(), GlyphSize, GlyphSize),
                      font(), glyphColour(palette(), isEnabled()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawTextBlock(painter, caption, topLeft + QPoint(GlyphSize + GlyphSpacing, 0));
}

void HelpButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QPalette &colours = palette();
    QRect face = rect();
    const bool focused = hasFocus();

    if (focused) {
        // The window-frame outline around the whole button marks the focus.
        painter.setPen(colours.color(QPalette::Shadow));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(1, 1, -1, -1);
    }

    if (isDown()) {
        painter.setPen(colours.color(QPalette::Dark));
        painter.setBrush(colours.color(QPalette::Button));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.fillRect(face, colours.color(QPalette::Button));
        const int l = face.left(), t = face.top(), r = face.right(), b = face.bottom();
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(l, t, r - 1, t);
        painter.drawLine(l, t, l, b - 1);
        painter.setPen(colours.color(QPalette::Midlight));
        painter.drawLine(l + 1, t + 1, r - 2, t + 1);
        painter.drawLine(l + 1, t + 1, l + 1, b - 2);
        painter.setPen(colours.color(QPalette::Shadow));
        painter.drawLine(l, b, r, b);
        painter.drawLine(r, t, r, b);
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(l + 1, b - 1, r - 1, b - 1);
        painter.drawLine(r - 1, t + 1, r - 1, b - 1);
    }

    paintGlyphAndText(painter, isDown() ? QPoint(1, 1) : QPoint(0, 0));

    if (focused) {
        QPen dotted(colours.color(QPalette::ButtonText));
        dotted.setStyle(Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}
