#pragma once

#include <array>
#include <optional>

#include <QObject>
#include <QRect>

class Announcement;
class ElementSurface;
class QKeyEvent;
class QPainter;
class TLabel;
class TShape;
class WordDrag;

// The words placed from the keyboard, for a player who cannot drag with the
// mouse. A key from 1 to 5 takes word n, numbered in the column's order
// wherever it lies now; while it is taken, 1 to 5 put it on red dot n, as a
// drop there would: a dot that takes a drop takes it, centred, and the quiz
// records it; a dot that refuses leaves it taken. Escape puts it back where
// it was. Anything else (a press of the mouse, another key, the focus going
// to another window) lets it go without a move, and does what it does.
//
// While a word is taken it is framed and the dots show their numbers;
// nothing of this is drawn otherwise. The screen reader is told each step.
class KeyboardPlacement : public QObject
{
public:
    KeyboardPlacement(ElementSurface &board, WordDrag &drag, Announcement &announcement,
                      const std::array<TLabel *, 5> &words, const std::array<TShape *, 5> &dots);

    // A key pressed on the board: whether it was the placement's. A key that
    // is not lets a taken word go, and is then the board's as before.
    bool keyPressed(const QKeyEvent &key);

    TLabel *takenWord() const { return m_taken; }

    // The number of the keys 1 to 5: on the main row, whatever the keyboard
    // makes them type (a French one types & é " ' ( without Shift), or on
    // the keypad; none for any other key, or one held with Ctrl or Alt.
    static std::optional<int> numberOf(const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(TLabel &word);
    void putOn(int dot);
    void putBack();
    void letGo();
    // Ends the taken state, repainting where its marks were.
    void release(const QRect &marks);
    void paintMarks(QPainter &painter) const;
    QRect marksRect() const;

    ElementSurface &m_board;
    WordDrag &m_drag;
    Announcement &m_announcement;
    std::array<TLabel *, 5> m_words;
    std::array<TShape *, 5> m_dots;
    TLabel *m_taken = nullptr;
};
