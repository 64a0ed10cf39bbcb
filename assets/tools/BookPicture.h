#pragma once

#include <QImage>

// The board's photograph: a hardback standing half open, seen from above at an
// angle, with five red arrows. Each arrow starts under one of the board's dots
// and points at the part of the book that the dot stands for: the page edges,
// the title page, the front cover, the spine and the back cover.
//
// The size is fixed by the board: 333 × 250, 24-bit colour, times `scale` for
// screens of that density (2: 666 × 500, for the board at 200 %).
QImage drawBookPicture(int scale = 1);
