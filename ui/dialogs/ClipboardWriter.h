#pragma once

#include <QString>

// Puts plain text on the clipboard; false when the desktop offers no
// clipboard or the program cannot take ownership of it.
bool writeClipboardText(const QString &text);
