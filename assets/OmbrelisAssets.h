#pragma once

#include <QIcon>

// The pictures built into the program: the book photograph of the board
// (":/ombrelis/book.png") and the program icon.

// Registers the pictures with Qt's resource system; call once, before the
// first window is built. Harmless to call again.
void initOmbrelisAssets();

// The program icon at every size the desktop may ask for.
QIcon ombrelisIcon();
