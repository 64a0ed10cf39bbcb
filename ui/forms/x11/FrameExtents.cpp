#include "FrameExtents.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QList>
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

// Sees the manager set _NET_FRAME_EXTENTS on the window among the events Qt
// receives, hands the frame on once and goes. It belongs to the window, so it
// goes with it too.
class FrameExtentsWatcher : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsWatcher(QWidget &window, xcb_connection_t *connection, std::function<void(const QMargins &)> settle)
        : QObject(&window)
        , m_connection(connection)
        , m_window(xcb_window_t(window.winId()))
        , m_extentsAtom(x11Atom(connection, "_NET_FRAME_EXTENTS"))
        , m_settle(std::move(settle))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~FrameExtentsWatcher() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (m_done || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->window != m_window || change->atom != m_extentsAtom || change->state != XCB_PROPERTY_NEW_VALUE)
            return false;
        if (const std::optional<QMargins> frame = readFrameExtents(m_connection, m_window)) {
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
    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_extentsAtom;
    std::function<void(const QMargins &)> m_settle;
    bool m_done = false;
};

} // namespace

// The request is a message to the root window; the manager answers by setting
// _NET_FRAME_EXTENTS on the window.
std::optional<QMargins> frameExtentsBeforeMapping(QWidget &window, std::function<void(const QMargins &)> later)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) // elsewhere Qt knows the frame of a window it has created
        return window.windowHandle()->frameMargins();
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
    // there only where a window manager will set the property.
    if (later && supported.contains(x11Atom(connection, "_NET_FRAME_EXTENTS")))
        new FrameExtentsWatcher(window, connection, std::move(later));
    return std::nullopt;
}
