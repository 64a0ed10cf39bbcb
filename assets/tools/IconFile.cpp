#include "IconFile.h"

#include <array>
#include <climits>

#include <QDataStream>
#include <QIODevice>

namespace {

// The 16 standard colours, in the order the standard palette gives them.
constexpr std::array<QRgb, 16> StandardColours{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int Side = 32;
constexpr int XorRowBytes = Side / 2; // 4 bits a pixel
constexpr int AndRowBytes = Side / 8; // 1 bit a pixel
constexpr int InfoHeaderBytes = 40;
constexpr int ImageBytes = InfoHeaderBytes + 16 * 4 + Side * XorRowBytes + Side * AndRowBytes;

quint8 nearestStandardColour(QRgb pixel)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < int(StandardColours.size()); ++i) {
        const QRgb c = StandardColours[i];
        const int dr = qRed(pixel) - qRed(c), dg = qGreen(pixel) - qGreen(c), db = qBlue(pixel) - qBlue(c);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return quint8(best);
}

bool transparentAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) < 128;
}

} // namespace

QByteArray sixteenColourIcon(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    // The directory: one icon, and where its image starts.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(Side) << quint8(Side) << quint8(16) << quint8(0) << quint16(1) << quint16(4)
        << quint32(ImageBytes) << quint32(6 + 16);

    // The image: a bitmap header whose height counts the colour rows and the mask rows.
    out << quint32(InfoHeaderBytes) << qint32(Side) << qint32(2 * Side) << quint16(1) << quint16(4) << quint32(0)
        << quint32(Side * (XorRowBytes + AndRowBytes)) << qint32(0) << qint32(0) << quint32(16) << quint32(0);
    for (const QRgb colour : StandardColours)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    // Rows from the bottom up; two pixels a byte, the left one in the high half.
    for (int y = Side - 1; y >= 0; --y) {
        for (int x = 0; x < Side; x += 2) {
            auto index = [&](int column) {
                return transparentAt(image, column, y) ? quint8(0) : nearestStandardColour(image.pixel(column, y));
            };
            out << quint8(index(x) << 4 | index(x + 1));
        }
    }
    // The mask: a set bit lets the desktop show through.
    for (int y = Side - 1; y >= 0; --y) {
        for (int byte = 0; byte < AndRowBytes; ++byte) {
            quint8 bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (transparentAt(image, byte * 8 + bit, y))
                    bits |= quint8(0x80 >> bit);
            }
            out << bits;
        }
    }
    return file;
}
