#include "TFont.h"

#include <QFontInfo>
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

// Whether the face itself is installed, not merely something that fontconfig
// would put in its place: the face that a font of that family alone resolves
// to is asked its name. Asked once a face. The list of every family installed
// would answer as well, but building it reads the whole font configuration,
// which on a desktop with many fonts costs more than everything else the
// window does before it is first shown.
bool isInstalled(const QString &family)
{
    static QHash<QString, bool> known;
    auto found = known.constFind(family);
    if (found == known.constEnd())
        found = known.insert(family, QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0);
    return *found;
}

// A stand-in's line height grows in proportion with its size, give or take a
// pixel of rounding. The proportion is measured once per face, on a large size;
// every size then costs one or two measurements instead of a search. That
// matters beyond the time: each size measured keeps a font engine in Qt's font
// cache, and a cache over its budget wakes the program every few seconds to
// trim itself.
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

// The largest size whose line is no higher than `wantedLineHeight`.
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
    while (lineHeight(size + 1) <= wantedLineHeight)
        ++size;
    return size;
}

QFont buildFont(const TFont &font)
{
    const Face &face = faceFor(font.Name);
    const int pixels = qMax(1, qAbs(font.Height));
    QFont result;
    result.setFamilies(QStringList{face.name} + face.standIns);
    result.setPixelSize(pixels);
    result.setUnderline(font.Underline);
    // A stand-in takes the size that gives it the named face's line height.
    if (!isInstalled(face.name))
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
