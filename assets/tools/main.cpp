// Draws the generated pictures of assets/ (make assets runs it):
//   ombrelis_asset_tool book OUT.png [2]    the board's book photograph; with 2,
//                                          at twice the size
//   ombrelis_asset_tool ico IN.png OUT.ico  the 16-colour main icon of the program file
#include <cstdio>

#include <QFile>
#include <QGuiApplication>

#include "BookPicture.h"
#include "IconFile.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts without a display
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 3 && args.size() <= 4 && args[1] == QLatin1String("book")) {
        const QString scale = args.value(3, QStringLiteral("1"));
        if (scale != QLatin1String("1") && scale != QLatin1String("2"))
            return 2;
        return drawBookPicture(scale.toInt()).save(args[2], "PNG") ? 0 : 1;
    }
    if (args.size() == 4 && args[1] == QLatin1String("ico")) {
        const QImage image(args[2]);
        QFile out(args[3]);
        if (image.isNull() || image.size() != QSize(32, 32) || !out.open(QIODevice::WriteOnly))
            return 1;
        return out.write(sixteenColourIcon(image)) > 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s book OUT.png [2] | ico IN32.png OUT.ico\n", argv[0]);
    return 2;
}
