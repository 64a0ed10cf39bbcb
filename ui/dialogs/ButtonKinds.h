#pragma once

#include <QFontMetrics>
#include <QString>

#include "MessageBox.h"

// What each button kind looks like and answers.
struct ButtonKindInfo {
    const char *name;   // the button's object name
    QString caption;    // "&" marks the mnemonic
    TModalResult result;
};

const ButtonKindInfo &buttonKindInfo(TMsgDlgBtn kind);

// The width a button needs for the kind's caption, padding included. It is
// measured with the font of the first box that shows the kind and kept for the
// rest of the process.
int captionWidth(TMsgDlgBtn kind, const QFontMetrics &metrics);
