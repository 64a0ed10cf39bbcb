#pragma once

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>

// Watches the paint events of one widget: how many arrived and which region
// they covered, so a test can tell exactly what a change invalidated.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget &widget)
        : m_widget(widget)
    {
        widget.installEventFilter(this);
    }

    int count() const { return m_count; }
    QRegion region() const { return m_region; }

    // Delivers every pending update, then starts counting afresh.
    void settle()
    {
        QApplication::processEvents();
        reset();
    }

    void reset()
    {
        m_count = 0;
        m_region = QRegion();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_widget && event->type() == QEvent::Paint) {
            ++m_count;
            m_region += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }

private:
    QWidget &m_widget;
    int m_count = 0;
    QRegion m_region;
};

// What the window really shows now: the offscreen backing store, which only
// holds what the paint events drew, unlike QWidget::grab(), which repaints all.
inline QImage shownPixels(QWidget &widget)
{
    QWidget *window = widget.window();
    const QImage whole = window->screen()->grabWindow(window->winId()).toImage();
    const QPoint origin = widget.mapTo(window, QPoint(0, 0));
    return whole.copy(QRect(origin, widget.size())).convertToFormat(QImage::Format_RGB32);
}

// Every pixel of `rect` in `image` has the colour `rgb`.
inline bool allPixels(const QImage &image, const QRect &rect, QRgb rgb)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != (rgb & 0xffffff))
                return false;
    return true;
}
