#pragma once

// Whether the desktop confirms what Qt believes: that the program holds the
// clipboard. On X11 Qt takes the clipboard as given as soon as it has asked
// for it, even when the server refused because another client took it in the
// meantime (Qt only prints a warning): there the server itself is asked who
// holds it. Where there is no such server to ask, Qt's word stands.
bool clipboardHeldHere();
