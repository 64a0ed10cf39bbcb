#include "WindowStacking.h"

#include <QApplication>

#include "ScreenPlacement.h"

void WindowStacking::read(QWidget &receiver)
{
    m_topFirst.clear();
    if (windowPlacesHidden()) {
        // The events' positions are the window's own, whatever place the
        // program asked for it.
        const QRect client(receiver.mapToGlobal(QPoint(0, 0)), receiver.size());
        const qreal ratio = qApp->devicePixelRatio();
        m_topFirst.append({QRect(client.topLeft() * ratio, client.size() * ratio), &receiver, client});
        m_read = true;
        return;
    }
    m_read = readDisplayStacking();
}

QWidget *WindowStacking::topLevelAt(QPoint globalPos) const
{
    if (!m_read)
        return QApplication::topLevelAt(globalPos);
    const QPoint native = globalPos * qApp->devicePixelRatio();
    for (const Shown &window : m_topFirst) {
        if (window.rect.contains(native))
            return window.ours && window.client.contains(globalPos) ? window.ours.data() : nullptr;
    }
    return nullptr;
}
