#pragma once

#include <functional>
#include <optional>

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include "WindowStacking.h"

class ElementSurface;
class QWidget;
class TElement;
class TLabel;

// What lies under the pointer during a drag: an element of one of the
// program's windows, a button or a window itself; or nothing, outside them.
struct DropTarget {
    QWidget *widget = nullptr;   // the button, or the top-level window
    TElement *element = nullptr; // the element hit in that window, if any

};

// The drag of a word onto a dot. A left press on a word starts it at once; the
// pointer is then captured until a button is released (a drop) or Escape is
// pressed or the capture is lost (a cancel). Where the desktop grants no
// capture (Wayland), the press's own hold on the pointer does the same. The
// word itself stays put and is not repainted: only the pointer shows a
// pointing hand over a target that accepts the word and a no-drop sign
// everywhere else.
class WordDrag : public QObject
{
    Q_OBJECT

public:
    // Whether a target accepts the dragged word. The game's answers depend on
    // the target alone, so a handler is asked nothing else.
    using DragOverHandler = std::function<bool()>;
    // The end of every drag: the target when the drop was accepted, else none.
    using EndDragHandler = std::function<void(TLabel &word, const DropTarget &target)>;

    explicit WordDrag(ElementSurface &board);
    ~WordDrag() override;

    void setDraggable(TLabel &word);
    void bindDragOver(const TElement &element, DragOverHandler handler);
    void bindDragOver(const QWidget &window, DragOverHandler handler);
    void setEndDragHandler(EndDragHandler handler) { m_endDrag = std::move(handler); }

    bool isDragging() const { return m_word != nullptr; }
    TLabel *draggedWord() const { return m_word; }
    const DropTarget &target() const { return m_target; }

    // A drop of the word at a point of the board without a drag, as the
    // keyboard makes it: the element there is asked as in a drag and, where
    // it accepts, the drag's end is told of it. Whether it accepted.
    bool dropAt(TLabel &word, QPoint onBoard);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(TLabel &word, QPoint globalPos);
    void follow(QPoint globalPos);
    // The drop's target is asked at the release's point; a cancel has none.
    void finish(std::optional<QPoint> dropPos);
    // What is at a point of one of the program's windows.
    static DropTarget targetIn(const WindowPoint &point);
    // A target without a handler refuses; an element of a window is asked
    // itself, not the window behind it.
    bool accepts(const DropTarget &target) const;
    bool filterDuringDrag(QEvent *event);

    ElementSurface &m_board;
    QHash<const TElement *, DragOverHandler> m_elementDragOver;
    QHash<const QWidget *, DragOverHandler> m_windowDragOver;
    QList<const TLabel *> m_draggable;
    EndDragHandler m_endDrag;

    TLabel *m_word = nullptr;
    WindowStacking m_stacking;
    DropTarget m_target;
    bool m_accepting = false;
};
