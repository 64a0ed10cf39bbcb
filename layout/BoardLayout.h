#pragma once

#include <array>

// The board's layout and the words on it, in pixels of its client area at 96
// pixels per inch: the one place where these are written. The board window is
// built from it, the drawing program aims the picture's arrows with it, the
// tests check against it, the benchmarks' floor draws it, and the scripts read
// it from board-layout.sh and board-layout.json, which the build writes from it
// (BoardLayoutExport.cpp).
namespace BoardLayout {

struct Box {
    int left, top, width, height;

    // The box as a rectangle type of a toolkit (QRect), which this header
    // leaves out: the build's layout writer has no toolkit.
    template <typename Rect>
    constexpr Rect to() const
    {
        return Rect(left, top, width, height);
    }
};

// The window with its frame and title bar.
inline constexpr int OuterWidth = 738;
inline constexpr int OuterHeight = 539;

// The book picture, at its own size.
inline constexpr Box Picture{320, 24, 333, 250};

// Dot n (1 to 5) is Dots[n - 1]; word n belongs on it.
inline constexpr std::array<Box, 5> Dots{{
    {392, 32, 25, 25},
    {552, 64, 25, 25},
    {552, 248, 25, 25},
    {368, 240, 25, 25},
    {336, 200, 25, 25},
}};

// Word n, in the order of the word column.
inline constexpr std::array<const char *, 5> WordCaptions{
    "Tranche", "Page de présentation", "Première de couverture", "Dos", "Quatrième de couverture",
};

// At the start of every game word n stands at left 48, top 25 × n + 15.
inline constexpr int WordColumnLeft = 48;
inline constexpr int WordColumnStep = 25;
inline constexpr int WordColumnOffset = 15;
constexpr int wordColumnTop(int wordNumber)
{
    return WordColumnStep * wordNumber + WordColumnOffset;
}

// Where the window's stored layout puts the words; the first game moves them
// to the word column before anything is shown.
inline constexpr int StoredWordLeft = 24;
inline constexpr std::array<int, 5> StoredWordTops{184, 208, 232, 256, 280};

// The attempt banner's top-left corner; its size follows its text.
inline constexpr int BannerLeft = 216;
inline constexpr int BannerTop = 392;

inline constexpr Box ScoreButton{504, 360, 137, 81};
inline constexpr Box HelpButton{24, 384, 113, 49};

} // namespace BoardLayout
