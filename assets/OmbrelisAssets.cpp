#include "OmbrelisAssets.h"

#include <QDir>

// The resources live in a static library, so the program has to pull them in
// by name; Q_INIT_RESOURCE must be called outside any namespace.
static void registerResources()
{
    Q_INIT_RESOURCE(ombrelis);
}

void initOmbrelisAssets()
{
    registerResources();
}

QIcon ombrelisIcon()
{
    QIcon icon;
    const QDir icons(QStringLiteral(":/ombrelis/icons"));
    for (const QString &file : icons.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(icons.filePath(file));
    return icon;
}
