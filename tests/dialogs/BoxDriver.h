#pragma once

#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// Boxes run their own event loop, so a test drives an open box from a timer
// queued before the call that opens it.

// Runs `action` once, on the first visible modal window of type T that shows up.
template <typename T = QWidget>
void onNextBox(std::function<void(T *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        T *box = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle())
            return;
        timer->stop();
        timer->deleteLater();
        action(box);
        // A failed check returns early from the action: close the box, or the
        // test would wait for it for ever.
        if (QTest::currentTestFailed() && box->isVisible())
            box->close();
    });
    timer->start();
}

// Clicks the centre of `widget` the way a real mouse does: through its window.
inline void clickThroughWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

inline QPushButton *boxButton(QWidget *box, const char *name)
{
    return box->findChild<QPushButton *>(QLatin1String(name));
}
