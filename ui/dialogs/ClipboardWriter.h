#pragma once

#include <functional>

#include <QString>

// Puts plain text on the clipboard; false when the desktop offers no
// clipboard or the program cannot take ownership of it.
bool writeClipboardText(const QString &text);

// Replaces how writeClipboardText writes, so that a failing clipboard can be
// simulated; an empty function restores the desktop's clipboard.
using ClipboardWriter = std::function<bool(const QString &)>;
void setClipboardWriterForTesting(ClipboardWriter writer);
