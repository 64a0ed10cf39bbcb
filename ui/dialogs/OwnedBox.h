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
// - It stays above its owner. Where the compositor raises the owner when it
//   is clicked (sway) and lets no program raise a window of its own accord,
//   the box is shown anew, which puts it on top.
void keepWithOwner(QDialog &box);

// The box's modal loop (QDialog::exec), run until the box is answered or
// closed: showing it anew above its owner ends the loop of the first showing,
// and the loop then runs again. The result.
int runWithOwner(QDialog &box);
