#pragma once

#include <QColor>
#include <QPalette>

// A colour of the game: either fixed, or a colour of the desktop's scheme that
// is looked up every time it is used, so a scheme change shows at the next paint.
class TColor
{
public:
    static constexpr TColor rgb(int red, int green, int blue) { return TColor(qRgb(red, green, blue)); }
    static constexpr TColor system(QPalette::ColorRole role) { return TColor(role); }

    QColor resolve() const;

    constexpr bool operator==(const TColor &other) const = default;

private:
    constexpr explicit TColor(QRgb fixed) : m_fixed(fixed) {}
    constexpr explicit TColor(QPalette::ColorRole role) : m_isSystem(true), m_role(role) {}

    bool m_isSystem = false;
    QRgb m_fixed = 0;
    QPalette::ColorRole m_role = QPalette::NoRole;
};

// How much two colours stand apart, from 1 (the same) to 21 (black on white),
// by their relative luminance as the web's accessibility guidelines define it.
double contrastRatio(const QColor &a, const QColor &b);

inline constexpr TColor clLime = TColor::rgb(0, 255, 0);
inline constexpr TColor clRed = TColor::rgb(255, 0, 0);
inline constexpr TColor clBlack = TColor::rgb(0, 0, 0);
inline constexpr TColor clWhite = TColor::rgb(255, 255, 255);
inline constexpr TColor clBtnText = TColor::system(QPalette::ButtonText);
inline constexpr TColor clWindowText = TColor::system(QPalette::WindowText);
inline constexpr TColor clBtnFace = TColor::system(QPalette::Button);
