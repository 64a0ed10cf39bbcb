#include "MessageLayout.h"

#include <QtGlobal>

#include <cstdlib>

int mulDiv(int a, int b, int c)
{
    Q_ASSERT(c != 0);
    const long long product = static_cast<long long>(a) * b;
    const long long magnitude = (2 * std::llabs(product) + std::llabs(c)) / (2 * std::llabs(c));
    return int((product < 0) != (c < 0) ? -magnitude : magnitude);
}

FontUnits fontUnits(const QFontMetrics &metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return FontUnits{metrics.horizontalAdvance(letters) / int(letters.size()), metrics.height()};
}

MessageUnits messageUnits(int charWidth, int textHeight)
{
    const int x = charWidth;
    const int y = textHeight;
    return MessageUnits{
        .horizontalMargin = mulDiv(8, x, 4),
        .verticalMargin = mulDiv(8, y, 8),
        .horizontalSpacing = mulDiv(10, x, 4),
        .verticalSpacing = mulDiv(10, y, 8),
        .minButtonWidth = mulDiv(50, x, 4),
        .buttonHeight = mulDiv(14, y, 8),
        .buttonGap = mulDiv(4, x, 4),
    };
}

MessageLayout layoutMessage(const MessageLayoutInput &input)
{
    const MessageUnits units = messageUnits(input.charWidth, input.textHeight);
    const int buttonWidth = qMax(units.minButtonWidth, input.captionWidth);

    QSize iconAndText = input.textSize;
    if (input.hasIcon)
        iconAndText = QSize(input.textSize.width() + messageIconSize + units.horizontalSpacing,
                            qMax(input.textSize.height(), messageIconSize));

    const int rowWidth = input.buttonCount > 0
                             ? input.buttonCount * buttonWidth + (input.buttonCount - 1) * units.buttonGap
                             : 0;

    MessageLayout layout;
    layout.clientSize = QSize(qMax(iconAndText.width(), rowWidth) + 2 * units.horizontalMargin,
                              iconAndText.height() + units.buttonHeight + units.verticalSpacing
                                  + 2 * units.verticalMargin);

    int textLeft = units.horizontalMargin;
    if (input.hasIcon) {
        layout.iconRect = QRect(units.horizontalMargin, units.verticalMargin, messageIconSize,
                                messageIconSize);
        textLeft += messageIconSize + units.horizontalSpacing;
    }
    layout.textRect = QRect(QPoint(textLeft, units.verticalMargin), input.textSize);

    const int rowTop = iconAndText.height() + units.verticalMargin + units.verticalSpacing;
    int left = (layout.clientSize.width() - rowWidth) / 2;
    for (int i = 0; i < input.buttonCount; ++i) {
        layout.buttonRects << QRect(left, rowTop, buttonWidth, units.buttonHeight);
        left += buttonWidth + units.buttonGap;
    }
    return layout;
}
