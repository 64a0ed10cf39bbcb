#pragma once

#include <functional>

#include <QObject>
#include <QTimer>

class QWidget;

// The program's open modal box, shown and with its native window, or none.
QWidget *openModalBox();

// Boxes run their own event loop inside the call that opens them, so a test
// reaches an open box from a timer started before that call. A watcher hands
// the open box to its action at every tick while one is open; the action
// decides what to do with it, and may stop the watcher.
class BoxWatcher : public QObject
{
public:
    using Action = std::function<void(QWidget &box)>;

    BoxWatcher() = default;
    explicit BoxWatcher(Action action, int intervalMs = 1) { watch(std::move(action), intervalMs); }

    void watch(Action action, int intervalMs = 1);
    void stop() { m_timer.stop(); }

private:
    Action m_action;
    QTimer m_timer;
};
