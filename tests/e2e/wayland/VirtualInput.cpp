// A pointer and a keyboard for end-to-end tests on a wlroots compositor
// without input devices. Commands come on the standard input, one a line, and
// each is answered with "ok" once the compositor has handled it:
//   move X Y     the pointer to that point of the screen
//   press        the left button down
//   release      the left button up
//   key KEYS     keys as xdotool names them: "Return", "n", "ctrl+c", "alt+F4"
// One keyboard serves the whole session: a client takes in a new keyboard's
// key map only after a moment, and a key sent before would be lost.
// Usage: ombrelis-test-input SCREEN-WIDTH SCREEN-HEIGHT

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-input-client-protocol.h"

namespace {

constexpr std::uint32_t leftButton = 0x110; // BTN_LEFT of linux/input-event-codes.h
constexpr std::uint32_t evdevOffset = 8;    // xkb key codes are evdev codes plus 8

struct Globals {
    wl_seat *seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *pointers = nullptr;
    zwp_virtual_keyboard_manager_v1 *keyboards = nullptr;
};

void announce(void *data, wl_registry *registry, std::uint32_t name, const char *interface, std::uint32_t)
{
    auto &globals = *static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat)
        globals.seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals.pointers = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals.keyboards = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void withdraw(void *, wl_registry *, std::uint32_t)
{
}

constexpr wl_registry_listener registryListener{announce, withdraw};

std::uint32_t now()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The keyboard with the default key map (evdev rules, US layout), and the
// modifier state the compositor is told after each modifier key.
class Keyboard
{
public:
    Keyboard(zwp_virtual_keyboard_manager_v1 *manager, wl_seat *seat)
        : m_keyboard(zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat))
    {
        xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        m_keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
        xkb_context_unref(context);
        if (!m_keymap)
            throw std::runtime_error("no default key map");
        m_state = xkb_state_new(m_keymap);
        std::unique_ptr<char, decltype(&std::free)> text(xkb_keymap_get_as_string(m_keymap, XKB_KEYMAP_FORMAT_TEXT_V1),
                                                         &std::free);
        const std::size_t size = std::strlen(text.get()) + 1;
        const int fd = memfd_create("ombrelis-test-keymap", MFD_CLOEXEC);
        if (fd < 0 || write(fd, text.get(), size) != ssize_t(size))
            throw std::runtime_error("cannot hand the key map over");
        zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, std::uint32_t(size));
        close(fd);
    }

    ~Keyboard()
    {
        xkb_state_unref(m_state);
        xkb_keymap_unref(m_keymap);
    }
    Keyboard(const Keyboard &) = delete;
    Keyboard &operator=(const Keyboard &) = delete;

    // "ctrl+c": the modifiers down in order, the key pressed and released,
    // the modifiers up in reverse order.
    void type(const std::string &keys)
    {
        std::vector<xkb_keycode_t> codes;
        std::istringstream parts(keys);
        for (std::string part; std::getline(parts, part, '+');)
            codes.push_back(codeOf(part));
        for (std::size_t i = 0; i + 1 < codes.size(); ++i)
            send(codes[i], XKB_KEY_DOWN);
        send(codes.back(), XKB_KEY_DOWN);
        send(codes.back(), XKB_KEY_UP);
        for (std::size_t i = codes.size() - 1; i-- > 0;)
            send(codes[i], XKB_KEY_UP);
    }

private:
    xkb_keycode_t codeOf(const std::string &name) const
    {
        static const std::map<std::string, std::string> modifiers{
            {"ctrl", "Control_L"}, {"alt", "Alt_L"}, {"shift", "Shift_L"}, {"super", "Super_L"}};
        const auto modifier = modifiers.find(name);
        const xkb_keysym_t symbol =
            xkb_keysym_from_name(modifier != modifiers.end() ? modifier->second.c_str() : name.c_str(),
                                 XKB_KEYSYM_NO_FLAGS);
        for (xkb_keycode_t code = xkb_keymap_min_keycode(m_keymap); code <= xkb_keymap_max_keycode(m_keymap);
             ++code) {
            const xkb_keysym_t *symbols = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(m_keymap, code, 0, 0, &symbols);
            for (int i = 0; i < count; ++i) {
                if (symbols[i] == symbol)
                    return code;
            }
        }
        throw std::runtime_error("no key for " + name);
    }

    void send(xkb_keycode_t code, xkb_key_direction direction)
    {
        zwp_virtual_keyboard_v1_key(m_keyboard, now(), code - evdevOffset,
                                    direction == XKB_KEY_DOWN ? WL_KEYBOARD_KEY_STATE_PRESSED
                                                              : WL_KEYBOARD_KEY_STATE_RELEASED);
        if (xkb_state_update_key(m_state, code, direction) != 0)
            zwp_virtual_keyboard_v1_modifiers(m_keyboard, xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
                                              xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
                                              xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
                                              xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE));
    }

    zwp_virtual_keyboard_v1 *m_keyboard;
    xkb_keymap *m_keymap = nullptr;
    xkb_state *m_state = nullptr;
};

int run(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCREEN-WIDTH SCREEN-HEIGHT\n", argv[0]);
        return 2;
    }
    const auto width = std::uint32_t(std::stoul(argv[1]));
    const auto height = std::uint32_t(std::stoul(argv[2]));
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.pointers || !globals.keyboards) {
        std::fprintf(stderr, "the compositor offers no seat, virtual pointer or virtual keyboard\n");
        return 1;
    }
    zwlr_virtual_pointer_v1 *pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.pointers, nullptr);
    Keyboard keyboard(globals.keyboards, globals.seat);
    wl_display_roundtrip(display);
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "move") {
            std::uint32_t x = 0;
            std::uint32_t y = 0;
            words >> x >> y;
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "press" || command == "release") {
            zwlr_virtual_pointer_v1_button(pointer, now(), leftButton,
                                           command == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                              : WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else if (command == "key") {
            std::string keys;
            words >> keys;
            keyboard.type(keys);
        } else {
            std::fprintf(stderr, "unknown command: %s\n", line.c_str());
            return 2;
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::cout << "ok" << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
