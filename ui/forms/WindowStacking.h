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
//
// Where the desktop keeps the windows' places from the program (Wayland), the
// only window known under the pointer is the one that receives the drag's
// events, which the press's hold on the pointer sends it all: a point outside
// it is over nothing the program knows.
class WindowStacking
{
public:
    // Reads the stacking anew; `receiver` is the window that the drag's
    // events go to.
    void read(QWidget &receiver);

    // The program's top-level window whose client area is the topmost window
    // at the point; none when another program's window, a frame or nothing at
    // all is there.
    QWidget *topLevelAt(QPoint globalPos) const;

private:
    // Fills the list from the display server; false where there is none to ask.
    bool readDisplayStacking();

    struct Shown {
        QRect rect;             // in device pixels, border included
        QPointer<QWidget> ours; // the program's window that it is or frames
        QRect client;           // that window's client area, as pointer events place it
    };
    QList<Shown> m_topFirst;    // the windows shown on the screen, topmost first
    bool m_read = false;        // where nothing was read, Qt answers
};
