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

QFont buildFont(const TFont &font)
{
    const Face &face = faceFor(font.Name);
    const int pixels = qMax(1, qAbs(font.Height));
    QFont result;
    result.setFamilies(QStringList{face.name} + face.standIns);
    result.setPixelSize(pixels);
    result.setWeight(font.Bold ? QFont::Bold : QFont::Normal);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);

    if (QFontInfo(result).family().compare(face.name, Qt::CaseInsensitive) == 0)
        return result;

    // A stand-in: the largest size whose line is no higher than the named face's.
    const int wanted = qRound(pixels * face.lineHeightPerPixel);
    int size = pixels;
    auto lineHeight = [&result](int candidate) {
        QFont probe = result;
        probe.setPixelSize(candidate);
        return QFontMetrics(probe).height();
    };
    while (size > 1 && lineHeight(size) > wanted)
        --size;
    while (lineHeight(size + 1) <= wanted)
        ++size;
    result.setPixelSize(size);
    return result;
}

} // namespace

QFont makeQFont(const TFont &font)
{
    // The windows ask for the same few fonts again and again: measure each once.
    static QHash<QString, QFont> cache;
    const QString key = QStringLiteral("%1|%2|%3%4%5%6")
                            .arg(font.Name)
                            .arg(font.Height)
                            .arg(font.Bold)
                            .arg(font.Italic)
                            .arg(font.Underline)
                            .arg(font.StrikeOut);
    auto found = cache.constFind(key);
    if (found == cache.constEnd())
        found = cache.insert(key, buildFont(font));
    return *found;
}
