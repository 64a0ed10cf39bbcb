#include "WindowStacking.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QHash>

#include "X11Connection.h"

namespace {

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply>
ReplyPointer<Reply> owned(Reply *reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

} // namespace

// The root's children come bottom first. Their states and places, and where
// the server has put the program's own windows, are asked all at once, so that
// the whole reading costs a few round trips, not two for every window on the
// screen.
bool WindowStacking::readDisplayStacking()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_window_t root = x11Root(connection);

    struct Client {
        QWidget *window;
        xcb_get_geometry_cookie_t size;
        xcb_translate_coordinates_cookie_t origin;
    };
    QList<Client> clients;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized())
            continue;
        const auto id = xcb_window_t(window->winId());
        m_ours.append({x11RootChildOf(connection, id), window});
        clients.append({window, xcb_get_geometry(connection, id), xcb_translate_coordinates(connection, id, root, 0, 0)});
    }

    const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    QList<xcb_get_window_attributes_cookie_t> states;
    QList<xcb_get_geometry_cookie_t> places;
    for (int i = 0; i < count; ++i) {
        states.append(xcb_get_window_attributes(connection, children[i]));
        places.append(xcb_get_geometry(connection, children[i]));
    }

    // Where the server has the client areas, which need not be where Qt
    // believes them: some managers never tell a client that its frame moved.
    QHash<const QWidget *, QRect> clientAreas;
    for (const Client &client : std::as_const(clients)) {
        const auto size = owned(xcb_get_geometry_reply(connection, client.size, nullptr));
        const auto origin = owned(xcb_translate_coordinates_reply(connection, client.origin, nullptr));
        if (size && origin)
            clientAreas.insert(client.window, QRect(origin->dst_x, origin->dst_y, size->width, size->height));
    }

    for (int i = 0; i < count; ++i) {
        const auto state = owned(xcb_get_window_attributes_reply(connection, states.at(i), nullptr));
        const auto place = owned(xcb_get_geometry_reply(connection, places.at(i), nullptr));
        if (!state || !place || state->map_state != XCB_MAP_STATE_VIEWABLE || state->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        Shown shown{QRect(place->x, place->y, place->width + 2 * place->border_width,
                          place->height + 2 * place->border_width),
                    nullptr, QRect()};
        for (const Framed &ours : std::as_const(m_ours)) {
            if (ours.frame == children[i] && clientAreas.contains(ours.window)) {
                shown.ours = ours.window;
                shown.client = clientAreas.value(ours.window);
            }
        }
        m_topFirst.prepend(shown);
    }
    return true;
}

// The server names the child of the root at the point, its stacking and its
// input shapes considered, and where the point lies in each of the program's
// windows: requests that all go out before the first answer is awaited.
bool WindowStacking::askDisplay(QPoint globalPos, WindowPoint &answer) const
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_window_t root = x11Root(connection);
    const qreal ratio = qApp->devicePixelRatio();
    const QPoint native = globalPos * ratio;
    const auto x = std::int16_t(native.x());
    const auto y = std::int16_t(native.y());

    const auto topmostCookie = xcb_translate_coordinates(connection, root, root, x, y);
    struct Asked {
        const Framed &ours;
        xcb_translate_coordinates_cookie_t point;
        xcb_get_geometry_cookie_t size;
    };
    QList<Asked> asked;
    for (const Framed &ours : m_ours) {
        if (!ours.window)
            continue; // closed since the reading
        const auto id = xcb_window_t(ours.window->winId());
        asked.append({ours, xcb_translate_coordinates(connection, root, id, x, y), xcb_get_geometry(connection, id)});
    }

    const auto topmost = owned(xcb_translate_coordinates_reply(connection, topmostCookie, nullptr));
    answer = {};
    for (const Asked &window : std::as_const(asked)) {
        const auto point = owned(xcb_translate_coordinates_reply(connection, window.point, nullptr));
        const auto size = owned(xcb_get_geometry_reply(connection, window.size, nullptr));
        if (!topmost || !point || !size || window.ours.frame != topmost->child)
            continue;
        const QPoint local(point->dst_x, point->dst_y);
        if (QRect(0, 0, size->width, size->height).contains(local))
            answer = {window.ours.window.data(), local / ratio};
    }
    return topmost != nullptr;
}
