#include "Placement.h"

namespace {

// Rounds twice / 2 to the nearest integer, an exact half to the even one.
int halfToEven(int twice)
{
    const int down = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
    const bool isHalf = twice % 2 != 0;
    return isHalf && down % 2 != 0 ? down + 1 : down;
}

} // namespace

QPoint centredOn(const QRect &dot, QSize word)
{
    return {halfToEven(2 * dot.left() + dot.width() - word.width()),
            halfToEven(2 * dot.top() + dot.height() - word.height())};
}

std::optional<int> elementNumber(const QString &name)
{
    if (name.size() < 6 || !name.at(5).isDigit())
        return std::nullopt;
    return name.at(5).digitValue();
}
