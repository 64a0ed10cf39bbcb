#pragma once

#include <functional>

#include <QString>

// The fault tests link this clipboard in place of the desktop's one (it
// defines the boxes' writeClipboardText): it takes the text as a clipboard
// would, unless the test has made it fail or count.
using ClipboardWriter = std::function<bool(const QString &)>;
// An empty function gives the plain clipboard back.
void setClipboardWriter(ClipboardWriter writer);
