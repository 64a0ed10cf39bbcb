#include "ScreenPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

QPoint centredTopLeft(const QRect &screen, QSize outerSize)
{
    return screen.topLeft()
           + QPoint(qMax(0, (screen.width() - outerSize.width()) / 2),
                    qMax(0, (screen.height() - outerSize.height()) / 2));
}

QScreen *screenOfActiveWindow(const QWidget *besides)
{
    const QWidget *active = QApplication::activeWindow();
    if (active && active != besides && active->screen())
        return active->screen();
    return QGuiApplication::primaryScreen();
}

bool windowPlacesHidden()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
