#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

// The windows of the screen as the display server stacks them, those of every
// program, read once at the start of a drag. Every pointer motion of the drag
// asks which window is topmost under the pointer, and asking the server each
// time would cost a round trip a motion; a drag holds the pointer, so no window
// moves meanwhile.
class WindowStacking
{
public:
    // Reads the stacking anew.
    void read();

    // The program's top-level window whose client area is the topmost window
    // at the point; none when another program's window, a frame or nothing at
    // all is there.
    QWidget *topLevelAt(QPoint globalPos) const;

private:
    struct Shown {
        QRect rect;             // in device pixels, border included
        QPointer<QWidget> ours; // the program's window that it is or frames
    };
    QList<Shown> m_topFirst;    // the windows shown on the screen, topmost first
    bool m_read = false;        // where the platform gives no such list, Qt answers
};
