#pragma once

#include <QByteArray>
#include <QImage>

// A Windows icon file holding one 32 × 32 image in 16 colours (4 bits a
// pixel), the form the program file's main icon takes. The image's colours are
// matched to the 16 standard colours; fully transparent pixels go into the
// icon's mask.
QByteArray sixteenColourIcon(const QImage &source);
