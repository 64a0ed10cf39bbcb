#include "WindowStacking.h"

#include <cstdlib>
#include <memory>

#include <QApplication>

#include "X11Connection.h"

namespace {

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply>
ReplyPointer<Reply> owned(Reply *reply)
{
    return ReplyPointer<Reply>(reply, &std::free);
}

// The window of `window`'s ancestry that is a child of the root: the window
// manager's frame around it, or the window itself where nothing frames it.
xcb_window_t rootChildOf(xcb_connection_t *connection, xcb_window_t window)
{
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return XCB_NONE;
        if (tree->parent == tree->root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
}

} // namespace

// The root's children come bottom first. Their states and places are asked
// all at once, so that the whole reading costs a few round trips, not two for
// every window on the screen.
bool WindowStacking::readDisplayStacking()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_window_t root = x11Root(connection);

    QList<std::pair<xcb_window_t, QWidget *>> ours;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->isMinimized())
            ours.append({rootChildOf(connection, xcb_window_t(window->winId())), window});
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
    for (int i = 0; i < count; ++i) {
        const auto state = owned(xcb_get_window_attributes_reply(connection, states.at(i), nullptr));
        const auto place = owned(xcb_get_geometry_reply(connection, places.at(i), nullptr));
        if (!state || !place || state->map_state != XCB_MAP_STATE_VIEWABLE || state->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        Shown shown{QRect(place->x, place->y, place->width + 2 * place->border_width,
                          place->height + 2 * place->border_width),
                    nullptr, QRect()};
        for (const auto &[frame, window] : std::as_const(ours)) {
            if (frame == children[i]) {
                shown.ours = window;
                shown.client = window->geometry();
            }
        }
        m_topFirst.prepend(shown);
    }
    return true;
}
