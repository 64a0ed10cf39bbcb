#include "WindowStacking.h"

#include <QApplication>

QWidget *WindowStacking::topLevelAt(QPoint globalPos) const
{
    if (!m_read)
        return QApplication::topLevelAt(globalPos);
    const QPoint native = globalPos * qApp->devicePixelRatio();
    for (const Shown &window : m_topFirst) {
        if (window.rect.contains(native))
            return window.ours && window.ours->geometry().contains(globalPos) ? window.ours.data() : nullptr;
    }
    return nullptr;
}
