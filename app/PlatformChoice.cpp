#include "PlatformChoice.h"

QByteArray platformFor(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()
        || environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    // A list such as "ubuntu:GNOME" or "GNOME-Classic:GNOME".
    const QStringList desktops = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'));
    const bool throughXwayland = desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive)
                                 || desktops.contains(QStringLiteral("KDE"), Qt::CaseInsensitive);
    return throughXwayland ? QByteArrayLiteral("xcb;wayland") : QByteArray();
}

void choosePlatform()
{
    const QByteArray platform = platformFor(QProcessEnvironment::systemEnvironment());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
