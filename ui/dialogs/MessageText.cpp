#include "MessageText.h"

#include <QPainter>

MessageText::MessageText(const TextBlock &block, QWidget *parent)
    : QWidget(parent)
    , m_block(block)
{
    setObjectName(QStringLiteral("Message"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MessageText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    drawTextBlock(painter, m_block, QPoint(0, 0));
}
