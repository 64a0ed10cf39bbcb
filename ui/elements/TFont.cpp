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

// The layouts' faces, with the stand-ins a Linux desktop has (Comic Neue comes
// with the game's package dependencies).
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

// The one family a layout font is drawn in: the named face where it is
// installed, else the first of its stand-ins that is. Only installed families
// count, by their exact name, not what fontconfig would put in their place.
// One family, because Qt asks fontconfig for the substitutes of a font that
// names several, or a missing one, each time it loads a size: a search
// through every installed font. Empty where none is installed. Once the font
// database is read, which the first font of the program does anyway, its list
// of families costs nothing.
QString installedFamily(const Face &face)
{
    static QHash<QString, QString> chosen;
    auto found = chosen.constFind(face.name);
    if (found == chosen.constEnd()) {
        const QStringList installed = QFontDatabase::families();
        QString family;
        for (const QString &candidate : QStringList{face.name} + face.standIns) {
            if (installed.contains(candidate, Qt::CaseInsensitive)) {
                family = candidate;
                break;
            }
        }
        found = chosen.insert(face.name, family);
    }
    return *found;
}

// A stand-in's line height grows in proportion with its size, give or take a
// pixel of rounding. The proportion is measured once per face, on a large size;
// every size then costs one measurement, of the size it gets, instead of a
// search. That matters beyond the time: each size measured loads a font engine,
// asking fontconfig how to render it, and keeps it in Qt's font cache, and a
// cache over its budget wakes the program every few seconds to trim itself.
double lineHeightPerPixel(const QFont &font)
{
    static QHash<QString, double> measured;
    const QString key = font.families().join(QLatin1Char(','));
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        constexpr int Large = 1000;
        QFont large = font;
        large.setPixelSize(Large);
        found = measured.insert(key, QFontMetricsF(large).height() / Large);
    }
    return *found;
}

// The size whose line the proportion puts at `wantedLineHeight`, one smaller
// while rounding makes its line higher: the room the layouts give is never
// exceeded. The next size up is not tried: where rounding would let it fit
// too, the text is one pixel smaller than it could be, and no size is loaded
// for nothing. With Comic Neue, which the game's package brings, at the
// layouts' sizes, that never happens.
int standInPixelSize(const QFont &font, int wantedLineHeight)
{
    auto lineHeight = [&font](int size) {
        QFont probe = font;
        probe.setPixelSize(size);
        return QFontMetrics(probe).height();
    };
    int size = qMax(1, int(wantedLineHeight / lineHeightPerPixel(font)));
    while (size > 1 && lineHeight(size) > wantedLineHeight)
        --size;
    return size;
}

QFont buildFont(const TFont &font)
{
    const Face &face = faceFor(font.Name);
    const int pixels = qMax(1, qAbs(font.Height));
    const QString family = installedFamily(face);
    QFont result;
    result.setPixelSize(pixels);
    result.setUnderline(font.Underline);
    if (family.compare(face.name, Qt::CaseInsensitive) == 0) {
        result.setFamily(family);
        return result;
    }
    // A stand-in, or where none is installed whatever fontconfig puts in the
    // named face's place, takes the size that gives it the named face's line height.
    result.setFamilies(family.isEmpty() ? QStringList{face.name} + face.standIns : QStringList{family});
    result.setPixelSize(standInPixelSize(result, qRound(pixels * face.lineHeightPerPixel)));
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
