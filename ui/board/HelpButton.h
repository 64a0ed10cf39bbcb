#pragma once

#include <QPushButton>

// The help button draws its own classic face rather than the desktop style's:
// a raised three-dimensional frame, flat with a shadow outline while pressed,
// and a question-mark glyph beside its text.
class HelpButton : public QPushButton
{
    Q_OBJECT

public:
    explicit HelpButton(const QString &text, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintGlyphAndText(QPainter &painter, QPoint offset) const;
};
