#include "KeyboardPlacement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "Announcement.h"
#include "ElementSurface.h"
#include "TElement.h"
#include "WordDrag.h"

namespace {

// The frame round a taken word, outside its box, and the number in each dot.
constexpr int FrameWidth = 3;
const QColor FrameColour(0, 0, 160);
constexpr int NumberPixelSize = 17;

} // namespace

KeyboardPlacement::KeyboardPlacement(ElementSurface &board, WordDrag &drag, Announcement &announcement,
                                     const std::array<TLabel *, 5> &words, const std::array<TShape *, 5> &dots)
    : QObject(&board)
    , m_board(board)
    , m_drag(drag)
    , m_announcement(announcement)
    , m_words(words)
    , m_dots(dots)
{
    m_board.setOverlay([this](QPainter &painter) { paintMarks(painter); });
}

std::optional<int> KeyboardPlacement::numberOf(const QKeyEvent &key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_5)
        return key.key() - Qt::Key_0;
    // The main row's keys by where they are, not by what they type.
#ifdef Q_OS_WIN
    const quint32 virtualKey = key.nativeVirtualKey(); // the same for every layout
    if (virtualKey >= '1' && virtualKey <= '5')
        return int(virtualKey - '0');
#elif defined(Q_OS_WASM)
    // A browser gives no scan code: the keys are known by what they type
    // without Shift on a French keyboard, & é " ' (.
    static const QString frenchMainRow = QStringLiteral("&\u00e9\"'(");
    const qsizetype place = key.text().size() == 1 ? frenchMainRow.indexOf(key.text()) : -1;
    if (place >= 0)
        return int(place + 1);
#else
    const quint32 keycode = key.nativeScanCode(); // X11 and Wayland: the keyboard's code + 8
    constexpr quint32 KeycodeOf1 = 10;
    if (keycode >= KeycodeOf1 && keycode < KeycodeOf1 + 5)
        return int(keycode - KeycodeOf1 + 1);
#endif
    return std::nullopt;
}

namespace {

// Keys held for others, such as Shift for a digit: they change nothing.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

bool KeyboardPlacement::keyPressed(const QKeyEvent &key)
{
    if (m_drag.isDragging() || isModifierKey(key.key()))
        return false;
    const std::optional<int> number = numberOf(key);
    if (!m_taken) {
        if (!number)
            return false;
        take(*m_words.at(*number - 1));
        return true;
    }
    if (number) {
        putOn(*number);
        return true;
    }
    if (key.key() == Qt::Key_Escape && !(key.modifiers() & ~Qt::KeypadModifier)) {
        putBack();
        return true;
    }
    letGo();
    return false;
}

void KeyboardPlacement::take(TLabel &word)
{
    qApp->installEventFilter(this);
    m_taken = &word;
    m_board.invalidate(marksRect());
    m_announcement.say(QStringLiteral("%1 : choisis un point rouge, de 1 à 5.").arg(word.caption()));
}

void KeyboardPlacement::putOn(int dot)
{
    TLabel &word = *m_taken;
    const QPoint centre = m_dots.at(dot - 1)->boundsRect().center();
    // The marks are measured before the word moves, while the frame is round it.
    const QRect marks = marksRect();
    if (!m_drag.dropAt(word, centre)) {
        m_announcement.say(QStringLiteral("Le point rouge %1 est déjà pris.").arg(dot));
        return;
    }
    release(marks);
    m_announcement.say(QStringLiteral("%1 est sur le point rouge %2.").arg(word.caption()).arg(dot));
}

void KeyboardPlacement::putBack()
{
    const QString word = m_taken->caption();
    letGo();
    m_announcement.say(QStringLiteral("%1 reste à sa place.").arg(word));
}

void KeyboardPlacement::letGo()
{
    if (m_taken)
        release(marksRect());
}

void KeyboardPlacement::release(const QRect &marks)
{
    qApp->removeEventFilter(this);
    m_taken = nullptr;
    m_board.invalidate(marks);
}

// Only while a word is taken: whatever else the player does lets it go.
bool KeyboardPlacement::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ApplicationDeactivate:
        letGo();
        break;
    case QEvent::WindowDeactivate:
        if (watched == m_board.window())
            letGo();
        break;
    default:
        break;
    }
    return false;
}

QRect KeyboardPlacement::marksRect() const
{
    QRect marks;
    if (!m_taken)
        return marks;
    for (const TShape *dot : m_dots)
        marks |= dot->boundsRect();
    const int margin = FrameWidth + 1;
    return marks | m_taken->boundsRect().adjusted(-margin, -margin, margin, margin);
}

void KeyboardPlacement::paintMarks(QPainter &painter) const
{
    if (!m_taken)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(FrameColour, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const int outside = FrameWidth / 2 + 1;
    painter.drawRect(m_taken->boundsRect().adjusted(-outside, -outside, outside - 1, outside - 1));

    QFont numbers = painter.font();
    numbers.setPixelSize(NumberPixelSize);
    numbers.setBold(true);
    painter.setFont(numbers);
    painter.setPen(Qt::white);
    for (int n = 1; n <= 5; ++n)
        painter.drawText(m_dots.at(n - 1)->boundsRect(), Qt::AlignCenter, QString::number(n));
    painter.restore();
}
