#pragma once

#include <QIcon>

// The pictures built into the program: the book photograph of the board
// (":/ombrelis/book.png") and the program icon.

// Registers the pictures with Qt's resource system, and the faces built into
// the program (the Windows program's handwriting face) with its fonts; call
// after the application object is made, before the first window is built.
// Harmless to call again.
void initOmbrelisAssets();

// The program icon at the sizes of title bars, taskbars and window switchers,
// 16 to 64 pixels. Every size is decoded when the icon is built, so the larger
// ones (installed in the desktop's icon theme) stay out of it.
QIcon ombrelisIcon();
