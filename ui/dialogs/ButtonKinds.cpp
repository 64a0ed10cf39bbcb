#include "ButtonKinds.h"

#include <array>

#include "TextLayout.h"

namespace {

constexpr int captionPadding = 8;

} // namespace

const ButtonKindInfo &buttonKindInfo(TMsgDlgBtn kind)
{
    static const std::array<ButtonKindInfo, 3> kinds{{
        {"Yes", QStringLiteral("&Oui"), mrYes},
        {"No", QStringLiteral("&Non"), mrNo},
        {"OK", QStringLiteral("OK"), mrOk},
    }};
    return kinds.at(std::size_t(kind));
}

int captionWidth(TMsgDlgBtn kind, const QFontMetrics &metrics)
{
    static std::array<int, 3> widths{}; // 0: not measured yet
    int &width = widths.at(std::size_t(kind));
    if (width == 0)
        width = metrics.horizontalAdvance(stripAccelChars(buttonKindInfo(kind).caption)) + captionPadding;
    return width;
}
