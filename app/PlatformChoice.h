#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// The window system the game runs on where the player chose none
// (QT_QPA_PLATFORM): Qt's own pick, but for a GNOME session on Wayland, where
// the game goes through Xwayland. Qt 6 draws its own title bars on GNOME's
// compositor, which leaves that to the programs, and cannot ask it to keep a
// box or the help window over the board: through Xwayland the windows have
// GNOME's title bars and open over the board. The cost: on a screen scaled
// by a fraction, GNOME scales the game's picture, which looks softer. Where
// Xwayland does not answer, Qt falls back on Wayland itself.
// Empty where Qt's own pick stands.
QByteArray platformFor(const QProcessEnvironment &environment);

// Sets that choice for Qt; before the application object exists.
void choosePlatform();
