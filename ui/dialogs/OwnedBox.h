#pragma once

class QDialog;

// What every box of the program is besides modal: a window of its own that
// belongs to the window that opened it, and stays with it.
// - It is enabled by itself: its owner is disabled for the time of the box,
//   and a window inherits that from its owner.
// - It has no taskbar entry of its own, even where the window manager would
//   give its owner's transients one.
// - It is never minimised apart from its owner. A box gone to the taskbar by
//   itself, which some window managers allow whatever the window asks, would
//   leave the game deaf with nothing on the screen to say why: it comes back
//   at once. Minimised together with its owner, it is left so.
void keepWithOwner(QDialog &box);
