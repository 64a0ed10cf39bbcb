#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "BoardWindow.h"
#include "BoxWatcher.h"
#include "ElementSurface.h"
#include "MessageText.h"
#include "TElement.h"

// Drives the board the way the player does: every press, move and key goes
// through the board's window, so grabs and modality act as they do for real.

// A point of the board's surface, in the coordinates of the board's window.
inline QPoint inWindow(const TForm1 &board, QPoint onSurface)
{
    return board.surface().mapTo(&board, onSurface);
}

inline QPoint centreOf(const TElement &element)
{
    return element.boundsRect().center();
}

inline void pressAt(TForm1 &board, QPoint onSurface, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(board.windowHandle(), button, {}, inWindow(board, onSurface));
}

inline void moveTo(TForm1 &board, QPoint onSurface)
{
    QTest::mouseMove(board.windowHandle(), inWindow(board, onSurface));
}

inline void releaseAt(TForm1 &board, QPoint onSurface, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(board.windowHandle(), button, {}, inWindow(board, onSurface));
}

// Presses on word n, moves to the point and releases there.
inline void dragWord(TForm1 &board, int word, QPoint onSurface)
{
    pressAt(board, centreOf(board.word(word)));
    moveTo(board, onSurface);
    releaseAt(board, onSurface);
}

inline void dropOnDot(TForm1 &board, int word, int dot)
{
    dragWord(board, word, centreOf(board.dot(dot)));
}

// The shape of the application's override cursor, or Qt::ArrowCursor when none.
inline Qt::CursorShape shownCursor()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// The offscreen platform notes that it cannot grab the mouse, raise a window
// or pass on size hints (Qt's own grab still works): in a drag test those
// notes would drown the log. Every other message passes.
inline void quietOffscreenNotes()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
            return;
        previous(type, context, message);
    });
}

// Shows the board as the program does and waits until it is the active window.
inline bool showBoard(TForm1 &board)
{
    board.show();
    board.activateWindow();
    return QTest::qWaitForWindowActive(&board);
}

// Runs the program's event loop until something asks it to quit; gives 1
// when nothing has asked within a few seconds, so a test cannot hang on it.
inline int runEventLoop()
{
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    return QCoreApplication::exec();
}

// Answers the message boxes that open while it lives, one key each from the
// list, through the box's window; it notes each box as "caption|text".
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<QKeyCombination> keys)
        : m_keys(std::move(keys))
        , m_watcher([this](QWidget &box) { answer(box); })
    {
    }

    const QStringList &seen() const { return m_seen; }
    bool allAnswered() const { return m_keys.isEmpty(); }

private:
    static QString textOf(QWidget *box)
    {
        if (auto *standard = qobject_cast<QMessageBox *>(box))
            return standard->text();
        QStringList lines;
        if (auto *message = box->findChild<MessageText *>(QStringLiteral("Message")))
            for (const TextLine &line : message->block().lines)
                lines << line.text;
        return lines.join(QLatin1Char('\n'));
    }

    void answer(QWidget &box)
    {
        if (&box == m_answering || m_keys.isEmpty())
            return;
        // A window manager activates a new box; the offscreen platform leaves
        // that to us, and the box hands the activation back when it closes.
        if (!box.isActiveWindow()) {
            box.activateWindow();
            return;
        }
        m_answering = &box;
        m_seen << box.windowTitle() + QLatin1Char('|') + textOf(&box);
        const QKeyCombination key = m_keys.takeFirst();
        QTest::keyClick(box.windowHandle(), key.key(), key.keyboardModifiers());
    }

    QList<QKeyCombination> m_keys;
    QStringList m_seen;
    QPointer<QWidget> m_answering;
    BoxWatcher m_watcher;
};
