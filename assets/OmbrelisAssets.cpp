#include "OmbrelisAssets.h"

#include <QDir>
#include <QFontDatabase>

// The resources live in a static library, so the program has to pull them in
// by name; Q_INIT_RESOURCE must be called outside any namespace.
static void registerResources()
{
#ifdef Q_OS_WASM
    // Before anything reads the font database, which reads them.
    Q_INIT_RESOURCE(web_faces);
#endif
    Q_INIT_RESOURCE(ombrelis);
#ifdef OMBRELIS_BUILT_IN_FACES
    // The faces built into the program join the desktop's own. Where the
    // desktop has the face the windows name, it is drawn in that one all the same.
    Q_INIT_RESOURCE(faces);
    const QDir faces(QStringLiteral(":/ombrelis/faces"));
    for (const QString &file : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(file));
#endif
}

void initOmbrelisAssets()
{
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
}

QIcon ombrelisIcon()
{
    QIcon icon;
    const QDir icons(QStringLiteral(":/ombrelis/icons"));
    for (const QString &file : icons.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(icons.filePath(file));
    return icon;
}

int bookPictureScale(qreal devicePixelRatio)
{
    return devicePixelRatio >= 1.5 ? 2 : 1;
}

QImage bookPicture(int scale)
{
    initOmbrelisAssets();
    // Qt reads the scale of the "@2x" file from its name.
    return QImage(scale == 2 ? QStringLiteral(":/ombrelis/book@2x.png") : QStringLiteral(":/ombrelis/book.png"));
}
