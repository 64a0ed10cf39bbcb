#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include "TColor.h"

class QScrollArea;
class ElementSurface;

// A top-level window built once from a layout and then only shown and hidden.
// Its client area is an ElementSurface inside a scroll area, so scroll bars
// appear when the window is made smaller than what the elements occupy.
//
// The layout gives the outer size, frame and title bar included: the client
// area is that less the frame of the desktop in use, settled once the window
// manager has told us its frame. On its first show the window runs FormShow()
// and is then centred, before it becomes visible, and activated; it is never
// centred again.
class TForm : public QWidget
{
    Q_OBJECT

public:
    TForm(const QString &caption, QSize outerSize, TColor background);

    ElementSurface &surface() const { return *m_surface; }
    QSize outerSize() const { return m_outerSize; }
    bool hasBeenShown() const { return m_shownOnce; }

protected:
    virtual void FormShow() {}
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Centred on the primary screen, or on the monitor of the program's active
    // window when that is another one.
    void placeAtFirstShow();
    void placeFrame(const QMargins &frame);
    void settleFrame(const QMargins &frame);

    bool m_shownOnce = false;
    QSize m_outerSize;
    QPoint m_centredFrame;                // where the first show put the window
    QSize m_firstOuterSize;               // the outer size it gave it, within the screen
    QScrollArea *m_scrollArea;
    ElementSurface *m_surface;
};
