#pragma once

#include <QString>

// Reports a failure that escaped a handler in the desktop's standard message
// box: caption the application name, the error icon, one OK button. The
// program's other windows take no input while it is open.
void ShowErrorBox(const QString &message);

// The message as the error box shows it: a full stop is added when the last
// character's code is above that of "." (letters, digits, "?"), but not after
// ".", "!" or a blank, nor to an empty message.
QString withFullStop(const QString &message);
