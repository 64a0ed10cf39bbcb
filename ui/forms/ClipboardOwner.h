#pragma once

// Whether the desktop's clipboard holds what this program put on it last.
// On X11 Qt takes the clipboard as given as soon as it has asked for it, even
// when the server refused because another client took it in the meantime
// (Qt only prints a warning): there the server itself is asked who holds it.
bool clipboardHeldHere();
