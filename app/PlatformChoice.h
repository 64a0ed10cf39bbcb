#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// The window system the game runs on where the player chose none
// (QT_QPA_PLATFORM): Qt's own pick, but for a GNOME or KDE Plasma session on
// Wayland, where the game goes through Xwayland. Natively, Qt 6.4 has no way
// to ask these compositors what the game needs: on GNOME it draws title bars
// of its own and cannot keep a box or the help window over the board; on KDE
// it cannot mark a box modal for the compositor nor leave the help window out
// of the taskbar, and neither compositor tells it the frame's size. Through
// Xwayland the windows have the desktop's own title bars and are placed,
// stacked and sized as on X11. The cost: on a screen scaled by a fraction,
// the desktop scales the game's picture, which looks softer. Where Xwayland
// does not answer, Qt falls back on Wayland itself.
// Empty where Qt's own pick stands.
QByteArray platformFor(const QProcessEnvironment &environment);

// Sets that choice for Qt; before the application object exists.
void choosePlatform();
