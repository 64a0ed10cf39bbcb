#include "FrameExtents.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include "X11Connection.h"

namespace {

// How long the window manager gets to answer before the window is mapped.
// Managers that answer do so within a few milliseconds. Some announce the
// request and never answer it; after one such silence the program does not
// ask again, and learns the frame once the window is mapped instead.
constexpr auto answerTime = std::chrono::milliseconds(50);
constexpr auto pollInterval = std::chrono::microseconds(500);
bool managerWasSilent = false;

// The atoms that the running window manager lists in _NET_SUPPORTED; none
// without a manager.
QList<xcb_atom_t> managerSupported(xcb_connection_t *connection)
{
    // A list of a few hundred atoms at most; 1024 covers every manager known.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, x11Root(connection), x11Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM,
                         0, 1024),
        nullptr);
    QList<xcb_atom_t> supported;
    if (reply && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        supported = QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t)));
    }
    std::free(reply);
    return supported;
}

// _NET_FRAME_EXTENTS holds left, right, top, bottom.
std::optional<QMargins> readFrameExtents(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, x11Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> frame;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4 * 4) {
        const auto *value = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        frame = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    std::free(reply);
    return frame;
}

// A manager that tells no frame (i3) still draws one: a window of its own that
// it has put the client into. Its margins are measured from the tree once the
// window is mapped, when the manager has framed and placed it; none where
// nothing frames the window.
std::optional<QMargins> measureFrame(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_window_t frame = x11RootChildOf(connection, window);
    if (frame == XCB_NONE || frame == window)
        return std::nullopt;
    const xcb_window_t root = x11Root(connection);
    const auto outerCookie = xcb_get_geometry(connection, frame);
    const auto clientCookie = xcb_get_geometry(connection, window);
    const auto originCookie = xcb_translate_coordinates(connection, window, root, 0, 0);
    xcb_get_geometry_reply_t *outer = xcb_get_geometry_reply(connection, outerCookie, nullptr);
    xcb_get_geometry_reply_t *client = xcb_get_geometry_reply(connection, clientCookie, nullptr);
    xcb_translate_coordinates_reply_t *origin = xcb_translate_coordinates_reply(connection, originCookie, nullptr);
    std::optional<QMargins> margins;
    if (outer && client && origin) {
        const QRect frameRect(outer->x, outer->y, outer->width + 2 * outer->border_width,
                              outer->height + 2 * outer->border_width);
        const QRect clientRect(origin->dst_x, origin->dst_y, client->width, client->height);
        margins = QMargins(clientRect.left() - frameRect.left(), clientRect.top() - frameRect.top(),
                           frameRect.right() - clientRect.right(), frameRect.bottom() - clientRect.bottom());
    }
    std::free(outer);
    std::free(client);
    std::free(origin);
    return margins;
}

// Learns the frame from the events Qt receives and hands it on once: as the
// manager sets _NET_FRAME_EXTENTS on the window, or, where the manager sets no
// such property, from the tree once the window is mapped. It belongs to the
// window, so it goes with it too.
class FrameWatcher : public QObject, public QAbstractNativeEventFilter
{
public:
    enum class Source { ExtentsProperty, FrameWindow };

    FrameWatcher(QWidget &window, xcb_connection_t *connection, Source source,
                 std::function<void(const QMargins &)> settle)
        : QObject(&window)
        , m_connection(connection)
        , m_window(xcb_window_t(window.winId()))
        , m_source(source)
        , m_extentsAtom(x11Atom(connection, "_NET_FRAME_EXTENTS"))
        , m_settle(std::move(settle))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~FrameWatcher() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (m_done || eventType != "xcb_generic_event_t")
            return false;
        if (const std::optional<QMargins> frame = frameTold(static_cast<const xcb_generic_event_t *>(message))) {
            m_done = true;
            // Out of Qt's handling of its X events, before the window is moved.
            QMetaObject::invokeMethod(
                this,
                [this, frame = *frame] {
                    m_settle(frame);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::optional<QMargins> frameTold(const xcb_generic_event_t *event) const
    {
        const int type = event->response_type & 0x7f;
        if (m_source == Source::ExtentsProperty && type == XCB_PROPERTY_NOTIFY) {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (change->window == m_window && change->atom == m_extentsAtom && change->state == XCB_PROPERTY_NEW_VALUE)
                return readFrameExtents(m_connection, m_window);
        }
        if (m_source == Source::FrameWindow && type == XCB_MAP_NOTIFY
            && reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == m_window)
            return measureFrame(m_connection, m_window);
        return std::nullopt;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    Source m_source;
    xcb_atom_t m_extentsAtom;
    std::function<void(const QMargins &)> m_settle;
    bool m_done = false;
};

// On Wayland Qt draws the title bar itself where the compositor leaves it to
// the program (weston, GNOME), and has made it by the time the window is
// first exposed, once the compositor has said which side draws it. A title
// bar drawn by the compositor (sway, KDE) has a height the program is never
// told.
class ExposedFrameWatcher : public QObject
{
public:
    ExposedFrameWatcher(QWindow &window, std::function<void(const QMargins &)> settle)
        : QObject(&window)
        , m_window(window)
        , m_settle(std::move(settle))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window || event->type() != QEvent::Expose || !m_window.isExposed())
            return false;
        m_window.removeEventFilter(this);
        const QMargins frame = m_window.frameMargins();
        // Out of the window's handling of its exposure.
        QMetaObject::invokeMethod(
            this,
            [this, frame] {
                if (!frame.isNull())
                    m_settle(frame);
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QWindow &m_window;
    std::function<void(const QMargins &)> m_settle;
};

} // namespace

// The request is a message to the root window; the manager answers by setting
// _NET_FRAME_EXTENTS on the window.
std::optional<QMargins> frameExtentsBeforeMapping(QWidget &window, std::function<void(const QMargins &)> later)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        const QMargins frame = window.windowHandle()->frameMargins();
        if (frame.isNull() && later)
            new ExposedFrameWatcher(*window.windowHandle(), std::move(later));
        return frame;
    }
    x11InternAtoms(connection, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    const QList<xcb_atom_t> supported = managerSupported(connection);
    const auto id = xcb_window_t(window.winId());

    const xcb_atom_t request = x11Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!managerWasSilent && supported.contains(request)) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = request;
        xcb_send_event(connection, 0, x11Root(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);

        // The answer's property-change event would reach Qt's event queue only
        // later: the property itself is read until it is there.
        const auto deadline = std::chrono::steady_clock::now() + answerTime;
        do {
            if (const std::optional<QMargins> frame = readFrameExtents(connection, id))
                return frame;
            std::this_thread::sleep_for(pollInterval);
        } while (std::chrono::steady_clock::now() < deadline);
        managerWasSilent = true;
    }

    // The watcher sees every event Qt receives, pointer motions included: it is
    // there only where a window manager runs, until it has learnt the frame.
    if (later && !supported.isEmpty()) {
        const auto source = supported.contains(x11Atom(connection, "_NET_FRAME_EXTENTS"))
                                ? FrameWatcher::Source::ExtentsProperty
                                : FrameWatcher::Source::FrameWindow;
        new FrameWatcher(window, connection, source, std::move(later));
    }
    return std::nullopt;
}

void whenShownAgain(QWidget &window, std::function<void(const QMargins &)> framed)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    x11InternAtoms(connection, {"_NET_SUPPORTED", "_NET_FRAME_EXTENTS"});
    const QList<xcb_atom_t> supported = managerSupported(connection);
    if (!supported.isEmpty() && !supported.contains(x11Atom(connection, "_NET_FRAME_EXTENTS")))
        new FrameWatcher(window, connection, FrameWatcher::Source::FrameWindow, std::move(framed));
}
