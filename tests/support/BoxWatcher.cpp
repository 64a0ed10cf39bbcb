#include "BoxWatcher.h"

#include <QApplication>
#include <QWidget>

QWidget *openModalBox()
{
    QWidget *box = QApplication::activeModalWidget();
    return box && box->isVisible() && box->windowHandle() ? box : nullptr;
}

void BoxWatcher::watch(Action action, int intervalMs)
{
    m_action = std::move(action);
    m_timer.disconnect(this);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (QWidget *box = openModalBox())
            m_action(*box);
    });
    m_timer.start(intervalMs);
}
