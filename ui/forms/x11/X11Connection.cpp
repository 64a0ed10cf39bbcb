#include "X11Connection.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return x11->connection();
}

xcb_window_t x11Root(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t x11RootChildOf(xcb_connection_t *connection, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return XCB_NONE;
        const xcb_window_t parent = tree->parent;
        const bool rootChild = parent == tree->root || parent == XCB_NONE;
        std::free(tree);
        if (rootChild)
            return window;
        window = parent;
    }
}

namespace {

// An atom keeps its number for as long as the server runs: each name costs a
// round trip to the server once.
QHash<QByteArray, xcb_atom_t> &knownAtoms()
{
    static QHash<QByteArray, xcb_atom_t> known;
    return known;
}

} // namespace

void x11InternAtoms(xcb_connection_t *connection, std::initializer_list<const char *> names)
{
    QHash<QByteArray, xcb_atom_t> &known = knownAtoms();
    std::vector<std::pair<QByteArray, xcb_intern_atom_cookie_t>> asked;
    for (const char *name : names) {
        const QByteArray key(name);
        if (!known.contains(key))
            asked.emplace_back(key, xcb_intern_atom(connection, 0, std::uint16_t(key.size()), key.constData()));
    }
    // Every request is on its way before the first answer is awaited.
    for (const auto &[key, cookie] : asked) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        if (reply && reply->atom != XCB_ATOM_NONE)
            known.insert(key, reply->atom);
        std::free(reply);
    }
}

xcb_atom_t x11Atom(xcb_connection_t *connection, const char *name)
{
    x11InternAtoms(connection, {name});
    return knownAtoms().value(QByteArray(name), xcb_atom_t(XCB_ATOM_NONE));
}
