#include "TFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

namespace {

struct Face {
    QString name;
    QStringList standIns;
    double lineHeightPerPixel; // ascent + descent of the named face, per pixel of character height
};

// The layouts' faces, with their stand-ins (Comic Neue comes with the Linux
// package's dependencies and is built into the Windows program).
const Face &faceFor(const QString &name)
{
    static const Face comic{QStringLiteral("Comic Sans MS"),
                            {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")}, 1.39};
    static const Face sans{QStringLiteral("MS Sans Serif"),
                           {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, 13.0 / 11.0};
    if (name.compare(comic.name, Qt::CaseInsensitive) == 0)
        return comic;
    return sans; // "Default" and every other name of the layouts
}

// How a layout face is drawn on this desktop, settled once a face.
struct FaceInUse {
    QStringList families;          // what the fonts ask for
    double standInLinePerPixel = 0; // the stand-in's line height per pixel of size; 0 for the named face
};

// The line height per pixel of size of the face a font resolves to. It grows
// in proportion with the size, give or take a pixel of rounding, so it is
// measured on a large size.
double lineHeightPerPixel(const QStringList &families)
{
    constexpr int Large = 1000;
    QFont large;
    large.setFamilies(families);
    large.setPixelSize(Large);
    return QFontMetricsF(large).height() / Large;
}

// The fonts name one family: the named face where it is installed, else the
// first of its stand-ins that is. Only installed families count, by their
// exact name, not what fontconfig would put in their place. One family,
// because Qt asks fontconfig for the substitutes of a font that names several,
// or a missing one, each time it loads a size: a search through every
// installed font. Where none is installed, they name them all and fontconfig
// stands in. Once the font database is read, which the first font of the
// program does anyway, its list of families costs nothing.
const FaceInUse &faceInUse(const Face &face)
{
    static QHash<QString, FaceInUse> settled;
    auto found = settled.constFind(face.name);
    if (found == settled.constEnd()) {
        const QStringList installed = QFontDatabase::families();
        FaceInUse inUse;
        for (const QString &candidate : QStringList{face.name} + face.standIns) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                inUse.families = {candidate};
                break;
            }
        }
        const bool named = inUse.families == QStringList{face.name};
        if (inUse.families.isEmpty())
            inUse.families = QStringList{face.name} + face.standIns;
        if (!named)
            inUse.standInLinePerPixel = lineHeightPerPixel(inUse.families);
        found = settled.insert(face.name, inUse);
    }
    return *found;
}

// The size whose line the proportion puts at `wantedLineHeight`, one smaller
// while rounding makes its line higher: the room the layouts give is never
// exceeded. Each size measured loads a font engine, asking fontconfig how to
// render it, and keeps it in Qt's font cache, where a cache over its budget
// wakes the program every few seconds to trim itself. So the next size up is
// not tried: where rounding would let it fit too, the text is one pixel
// smaller than it could be. With Comic Neue, which the game's package brings,
// at the layouts' sizes, that never happens.
int standInPixelSize(const QFont &font, int wantedLineHeight, double linePerPixel)
{
    auto lineHeight = [&font](int size) {
        QFont probe = font;
        probe.setPixelSize(size);
        return QFontMetrics(probe).height();
    };
    int size = qMax(1, int(wantedLineHeight / linePerPixel));
    while (size > 1 && lineHeight(size) > wantedLineHeight)
        --size;
    return size;
}

// A stand-in takes the size that gives it the named face's line height.
QFont buildFont(const TFont &font)
{
    const Face &face = faceFor(font.Name);
    const FaceInUse &inUse = faceInUse(face);
    const int pixels = qMax(1, qAbs(font.Height));
    QFont result;
    result.setFamilies(inUse.families);
    result.setPixelSize(pixels);
    result.setUnderline(font.Underline);
    if (inUse.standInLinePerPixel > 0)
        result.setPixelSize(standInPixelSize(result, qRound(pixels * face.lineHeightPerPixel),
                                             inUse.standInLinePerPixel));
    return result;
}

} // namespace

QFont makeQFont(const TFont &font)
{
    // The windows ask for the same few fonts again and again: measure each once.
    static QHash<QString, QFont> cache;
    const QString key = QStringLiteral("%1|%2|%3").arg(font.Name).arg(font.Height).arg(font.Underline);
    auto found = cache.constFind(key);
    if (found == cache.constEnd())
        found = cache.insert(key, buildFont(font));
    return *found;
}
