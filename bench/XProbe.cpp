// bench_xprobe: an X client that watches the programs under measurement from
// outside. It notes, with the time of arrival on CLOCK_MONOTONIC, when top-level
// windows are mapped and unmapped and every damage (repaint) done to them, and
// it can press the mouse button through XTEST so that a reaction is timed from
// the very moment the press leaves for the server.
//
// It is driven line by line on stdin and answers one line per command on stdout
// ("ok ..." or "error ..."):
//   now                        ok T
//   mark                       ok T   (wait-map and wait-unmap only look after it)
//   wait-map MS TITLE          ok T WID   first map after the mark of a window so titled
//                                         (TITLE "*": of any window)
//   wait-unmap MS WID          ok T       first unmap or destruction of WID after the mark
//   wait-damage MS WID         ok T       first damage of WID after its latest map
//   damage WID T0 T1           ok COUNT AREA   damage of WID that arrived between T0 and T1
//   geom WID                   ok X Y W H      client area in root coordinates
//   move X Y                   ok T
//   click                      ok T       time the press was flushed
//   quit
// Times are seconds on CLOCK_MONOTONIC, the clock of Python's time.monotonic().

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct DamageRecord
{
    double time;
    long area;
};

struct WindowRecord
{
    std::string title;
    std::vector<double> maps;
    std::vector<double> unmaps; // destruction counts as an unmap
    std::vector<DamageRecord> damage;
};

// Windows of the programs under test come and go while we look at them; a
// request about a window that has just been destroyed is no failure of ours.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

class Probe
{
public:
    explicit Probe(Display *display)
        : m_display(display)
        , m_root(DefaultRootWindow(display))
        , m_netWmName(XInternAtom(display, "_NET_WM_NAME", False))
        , m_utf8String(XInternAtom(display, "UTF8_STRING", False))
    {
        int error = 0;
        if (!XDamageQueryExtension(display, &m_damageEventBase, &error))
            fail("the X server has no DAMAGE extension");
        int major = 0, minor = 0;
        if (!XTestQueryExtension(display, &error, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        XSetErrorHandler(ignoreErrors);
        XSelectInput(display, m_root, SubstructureNotifyMask);
        XSync(display, False);
    }

    void run()
    {
        std::string line;
        while (readCommand(line)) {
            if (!execute(line))
                return;
            std::fflush(stdout);
        }
    }

private:
    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "bench_xprobe: %s\n", why);
        std::exit(1);
    }

    // Reads one line from stdin while still taking in X events, so that every
    // event is stamped when it arrives and not when someone asks about it.
    bool readCommand(std::string &line)
    {
        for (;;) {
            const auto end = m_input.find('\n');
            if (end != std::string::npos) {
                line = m_input.substr(0, end);
                m_input.erase(0, end + 1);
                return true;
            }
            pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {ConnectionNumber(m_display), POLLIN, 0}};
            drainEvents();
            if (poll(fds, 2, -1) < 0)
                continue;
            if (fds[0].revents & (POLLIN | POLLHUP)) {
                char buffer[4096];
                const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
                if (n <= 0)
                    return false;
                m_input.append(buffer, size_t(n));
            }
        }
    }

    // Takes in X events until `done` holds or the time is up.
    bool waitUntil(int timeoutMs, const std::function<bool()> &done)
    {
        const double deadline = now() + timeoutMs / 1000.0;
        for (;;) {
            drainEvents();
            if (done())
                return true;
            const double left = deadline - now();
            if (left <= 0)
                return false;
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, int(left * 1000) + 1);
        }
    }

    void drainEvents()
    {
        XFlush(m_display);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            handle(event, now());
        }
    }

    void handle(const XEvent &event, double time)
    {
        switch (event.type) {
        case CreateNotify:
            // Watch every new top-level window from its creation on, long before
            // it can draw anything.
            if (event.xcreatewindow.parent == m_root) {
                m_windows[event.xcreatewindow.window] = {}; // X may reuse the id of a window gone
                XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportRawRectangles);
            }
            return;
        case MapNotify:
            if (event.xmap.event == m_root) {
                WindowRecord &window = m_windows[event.xmap.window];
                window.maps.push_back(time);
                window.title = titleOf(event.xmap.window);
            }
            return;
        case UnmapNotify:
            if (event.xunmap.event == m_root)
                m_windows[event.xunmap.window].unmaps.push_back(time);
            return;
        case DestroyNotify:
            if (event.xdestroywindow.event == m_root)
                m_windows[event.xdestroywindow.window].unmaps.push_back(time);
            return;
        default:
            if (event.type == m_damageEventBase + XDamageNotify) {
                const auto &damage = reinterpret_cast<const XDamageNotifyEvent &>(event);
                m_windows[damage.drawable].damage.push_back(
                    {time, long(damage.area.width) * long(damage.area.height)});
            }
        }
    }

    std::string titleOf(Window window)
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        std::string title;
        if (XGetWindowProperty(m_display, window, m_netWmName, 0, 1024, False, m_utf8String, &type,
                               &format, &count, &after, &data)
                == Success
            && data && type == m_utf8String) {
            title.assign(reinterpret_cast<char *>(data), count);
        } else {
            char *name = nullptr;
            if (XFetchName(m_display, window, &name) && name) {
                title = name;
                XFree(name);
            }
        }
        if (data)
            XFree(data);
        return title;
    }

    static std::optional<double> firstAfter(const std::vector<double> &times, double after)
    {
        for (double time : times)
            if (time >= after)
                return time;
        return std::nullopt;
    }

    bool execute(const std::string &line)
    {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "quit")
            return false;
        if (command == "now") {
            std::printf("ok %.6f\n", now());
        } else if (command == "mark") {
            drainEvents();
            m_mark = now();
            std::printf("ok %.6f\n", m_mark);
        } else if (command == "wait-map") {
            int timeoutMs = 0;
            in >> timeoutMs >> std::ws;
            std::string title;
            std::getline(in, title);
            Window found = None;
            double at = 0;
            const bool ok = waitUntil(timeoutMs, [&] {
                for (const auto &[id, window] : m_windows)
                    if (title == "*" || window.title == title)
                        if (auto time = firstAfter(window.maps, m_mark)) {
                            found = id;
                            at = *time;
                            return true;
                        }
                return false;
            });
            if (ok)
                std::printf("ok %.6f %lu\n", at, found);
            else
                std::printf("error no window \"%s\" mapped\n", title.c_str());
        } else if (command == "wait-unmap") {
            int timeoutMs = 0;
            Window id = None;
            in >> timeoutMs >> id;
            double at = 0;
            const bool ok = waitUntil(timeoutMs, [&] {
                auto time = firstAfter(m_windows[id].unmaps, m_mark);
                at = time.value_or(0);
                return time.has_value();
            });
            if (ok)
                std::printf("ok %.6f\n", at);
            else
                std::printf("error window %lu still mapped\n", id);
        } else if (command == "wait-damage") {
            int timeoutMs = 0;
            Window id = None;
            in >> timeoutMs >> id;
            double at = 0;
            const bool ok = waitUntil(timeoutMs, [&] {
                const WindowRecord &window = m_windows[id];
                const double mapped = window.maps.empty() ? 0 : window.maps.back();
                for (const DamageRecord &damage : window.damage)
                    if (damage.time >= mapped) {
                        at = damage.time;
                        return true;
                    }
                return false;
            });
            if (ok)
                std::printf("ok %.6f\n", at);
            else
                std::printf("error window %lu not drawn\n", id);
        } else if (command == "damage") {
            Window id = None;
            double from = 0, to = 0;
            in >> id >> from >> to;
            drainEvents();
            long count = 0, area = 0;
            for (const DamageRecord &damage : m_windows[id].damage)
                if (damage.time >= from && damage.time <= to) {
                    ++count;
                    area += damage.area;
                }
            std::printf("ok %ld %ld\n", count, area);
        } else if (command == "geom") {
            Window id = None;
            in >> id;
            XWindowAttributes attributes{};
            int x = 0, y = 0;
            Window child = None;
            if (XGetWindowAttributes(m_display, id, &attributes)
                && XTranslateCoordinates(m_display, id, m_root, 0, 0, &x, &y, &child))
                std::printf("ok %d %d %d %d\n", x, y, attributes.width, attributes.height);
            else
                std::printf("error no window %lu\n", id);
        } else if (command == "move") {
            int x = 0, y = 0;
            in >> x >> y;
            XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
            XFlush(m_display);
            std::printf("ok %.6f\n", now());
        } else if (command == "click") {
            XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
            XFlush(m_display);
            const double pressed = now();
            XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
            XFlush(m_display);
            std::printf("ok %.6f\n", pressed);
        } else {
            std::printf("error unknown command \"%s\"\n", command.c_str());
        }
        return true;
    }

    Display *m_display;
    Window m_root;
    Atom m_netWmName;
    Atom m_utf8String;
    int m_damageEventBase = 0;
    double m_mark = 0;
    std::string m_input;
    std::map<Window, WindowRecord> m_windows;
};

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_xprobe: cannot open the display\n");
        return 1;
    }
    Probe(display).run();
    XCloseDisplay(display);
    return 0;
}
