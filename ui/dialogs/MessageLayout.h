#pragma once

#include <QFontMetrics>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The geometry of a message box, as a pure function of the box font's metrics,
// so that it can be checked with numbers worked out by hand.

// a × b / c rounded to the nearest integer, halves away from zero; c must not be 0.
int mulDiv(int a, int b, int c);

// The units a box is laid out in: X, the average width of the letters A to Z
// and a to z, and Y, their height.
struct FontUnits {
    int charWidth = 0;
    int textHeight = 0;
};

FontUnits fontUnits(const QFontMetrics &metrics);

// Spacing derived from the average character width X and the text height Y.
struct MessageUnits {
    int horizontalMargin = 0;
    int verticalMargin = 0;
    int horizontalSpacing = 0;
    int verticalSpacing = 0;
    int minButtonWidth = 0;
    int buttonHeight = 0;
    int buttonGap = 0;
};

MessageUnits messageUnits(int charWidth, int textHeight);

inline constexpr int messageIconSize = 32;

struct MessageLayoutInput {
    int charWidth = 0;   // X
    int textHeight = 0;  // Y
    QSize textSize;      // of the laid-out message text
    bool hasIcon = false;
    int buttonCount = 0;
    int captionWidth = 0; // the widest caption of the box's buttons, padding included
};

struct MessageLayout {
    QSize clientSize;
    QRect iconRect; // empty without an icon
    QRect textRect;
    QList<QRect> buttonRects; // left to right
};

MessageLayout layoutMessage(const MessageLayoutInput &input);
