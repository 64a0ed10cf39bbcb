#include "TColor.h"

#include <cmath>

#include <QGuiApplication>

QColor TColor::resolve() const
{
    if (m_isSystem)
        return QGuiApplication::palette().color(QPalette::Active, m_role);
    return QColor::fromRgb(m_fixed);
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
