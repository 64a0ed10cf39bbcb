#pragma once

#include <QWidget>

#include "TextLayout.h"

// Shows a message exactly as it was measured: the box sizes itself from the
// same TextBlock that this widget paints.
class MessageText : public QWidget
{
    Q_OBJECT

public:
    MessageText(const TextBlock &block, QWidget *parent);

    const TextBlock &block() const { return m_block; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock m_block;
};
