#pragma once

#include <functional>

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "BoxWatcher.h"

// Runs `action` once, on the first open box of type T; call it before the
// call that opens the box.
template <typename T = QWidget>
void onNextBox(std::function<void(T *)> action)
{
    auto *watcher = new BoxWatcher;
    watcher->watch([watcher, action = std::move(action)](QWidget &open) {
        T *box = qobject_cast<T *>(&open);
        if (!box)
            return;
        watcher->stop();
        const QPointer<T> stillThere(box);
        action(box);
        // A failed check returns early from the action: close the box, or the
        // test would wait for it for ever.
        if (QTest::currentTestFailed() && !stillThere.isNull() && stillThere->isVisible())
            stillThere->close();
        // Only now: an action that waits would let Qt delete the watcher, and
        // this action with it, while it runs.
        watcher->deleteLater();
    });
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
