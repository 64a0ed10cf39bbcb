#pragma once

#include <QWidget>

// A sentence for the screen reader alone: a notification that never draws,
// shown each time it has something to say, since a screen reader speaks a
// notification when it appears and ignores a label whose text changes. It
// waits for its window to be active again (a box that closes hands the
// activation back a moment later), so that what it says is not lost in
// what the screen reader says of the window coming back.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget &window);

    void say(const QString &sentence);
    // The last sentence said, or waiting to be said.
    QString sentence() const { return accessibleName(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void appear();

    bool m_waiting = false;
};
