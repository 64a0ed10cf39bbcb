#pragma once

#include <QFont>
#include <QString>

#include "TColor.h"

// A font as the window layouts give it: a face name, a character height in
// pixels (stored negative, without internal leading), underlined or not (the
// only style the layouts use) and a colour.
struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = -11;
    bool Underline = false;
    TColor Color = clWindowText;

    bool operator==(const TFont &other) const = default;
};

// The Qt font for a layout font. The named face is asked for first; where the
// desktop lacks it, a stand-in of a similar kind is used at the size that gives
// it the named face's line height, so every text keeps the room the layouts
// were drawn for (a word is always at least as high as a dot).
QFont makeQFont(const TFont &font);
