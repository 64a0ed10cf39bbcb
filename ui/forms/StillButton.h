#pragma once

class QAbstractButton;

// Keeps a push button from animating, so that the program sleeps while it
// waits for the player. Where the desktop's animations are on, Qt's Windows
// style makes the default button pulse for as long as its window is active,
// a repaint many times a second, and fades a button from one look to the
// next. Here the default button keeps the look the pulse starts from, the
// default frame, and every other look is drawn at once.
void keepStill(QAbstractButton &button);
