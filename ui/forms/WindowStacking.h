#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

// One of the program's top-level windows and a point in it, in the window's
// own coordinates; no window when the point is over none of the program's
// client areas.
struct WindowPoint {
    QWidget *window = nullptr;
    QPoint local;
};

// Which of the program's windows is topmost at a point of the screen.
//
// A drag asks this at every pointer motion, and asking the display server
// each time would cost a round trip a motion: the windows of the screen, those
// of every program, are read once at the start of a drag, and a motion is
// answered from that reading, which only shapes the pointer. The drop is
// answered by the display server itself, once, at the release: a window
// manager may stack or place its frames in ways the reading does not foresee
// (an Xwayland manager that keeps the X windows' places apart from where the
// compositor shows them), and a word must never be refused where it lies over
// its dot.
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

    // From the last reading: the window whose client area is the topmost
    // window at the point; none when another program's window, a frame or
    // nothing at all is there.
    WindowPoint windowAt(QPoint globalPos) const;

    // The same, asked of the display server now, in one round trip; from the
    // reading where there is no server to ask.
    WindowPoint windowAtNow(QPoint globalPos) const;

private:
    // Fills the list from the display server; false where there is none to ask.
    bool readDisplayStacking();
    // The display server's answer; false where there is none to ask.
    bool askDisplay(QPoint globalPos, WindowPoint &answer) const;

    struct Shown {
        QRect rect;             // in device pixels, border included
        QPointer<QWidget> ours; // the program's window that it is or frames
        QRect client;           // that window's client area, in device pixels
    };
    QList<Shown> m_topFirst;    // the windows shown on the screen, topmost first
    struct Framed {
        quint32 frame;          // the window that stacks it among the others
        QPointer<QWidget> window;
    };
    QList<Framed> m_ours;       // the program's shown windows
    bool m_read = false;        // where nothing was read, Qt answers
};
