#pragma once

#include <QIcon>
#include <QImage>

// The pictures built into the program: the book photograph of the board
// (":/ombrelis/book.png", and book@2x.png for dense screens) and the program icon.

// Registers the pictures with Qt's resource system, and the faces built into
// the program (the handwriting face of the Windows program and of the page,
// and the page's plain faces) with its fonts; call
// after the application object is made, before the first window is built.
// Harmless to call again.
void initOmbrelisAssets();

// The program icon at the sizes of title bars, taskbars and window switchers,
// 16 to 64 pixels. Every size is decoded when the icon is built, so the larger
// ones (installed in the desktop's icon theme) stay out of it.
QIcon ombrelisIcon();

// The scale of the book photograph for a screen of this density: 2, the
// picture drawn at twice the size, from 150 % up, where the plain one would be
// stretched soft; else 1.
int bookPictureScale(qreal devicePixelRatio);

// The book photograph at that scale (1 or 2), decoded; either way it covers
// the board's 333 × 250 pixels, and its pixel ratio is the scale.
QImage bookPicture(int scale);
