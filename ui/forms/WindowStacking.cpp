#include "WindowStacking.h"

#include <QApplication>

#include "ScreenPlacement.h"

void WindowStacking::read(QWidget &receiver)
{
    m_topFirst.clear();
    m_ours.clear();
    if (windowPlacesHidden()) {
        // The events' positions are the window's own, whatever place the
        // program asked for it.
        const qreal ratio = qApp->devicePixelRatio();
        const QRect client(receiver.mapToGlobal(QPoint(0, 0)) * ratio, receiver.size() * ratio);
        m_topFirst.append({client, &receiver, client});
        m_read = true;
        return;
    }
    m_read = readDisplayStacking();
}

WindowPoint WindowStacking::windowAt(QPoint globalPos) const
{
    if (!m_read) {
        QWidget *window = QApplication::topLevelAt(globalPos);
        return {window, window ? window->mapFromGlobal(globalPos) : QPoint()};
    }
    const qreal ratio = qApp->devicePixelRatio();
    const QPoint native = globalPos * ratio;
    for (const Shown &window : m_topFirst) {
        if (!window.rect.contains(native))
            continue;
        if (!window.ours || !window.client.contains(native))
            return {};
        return {window.ours.data(), (native - window.client.topLeft()) / ratio};
    }
    return {};
}

WindowPoint WindowStacking::windowAtNow(QPoint globalPos) const
{
    WindowPoint answer;
    if (m_read && askDisplay(globalPos, answer))
        return answer;
    return windowAt(globalPos);
}
