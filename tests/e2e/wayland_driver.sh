# The session verbs of driver.sh (x_wait_window, x_click, x_key, x_copy_text,
# x_screenshot and the rest, which board.sh plays the game with), for a
# Wayland session: sway on a headless screen, the game natively on it, the
# pointer and the keyboard of ombrelis-test-input (E2E_INPUT), the clipboard
# of wl-clipboard and screenshots of grim. A window's id is sway's
# id of its container. Meant to be sourced after driver.sh.
#
# sway refuses to run as root: when the tests run as root, the whole session
# runs as the user nobody.

w_user=()
w_input_fd=

w_require_tools()
{
    local tool missing=()
    for tool in sway swaymsg grim wl-copy wl-paste convert python3 setpriv; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [ -x "${E2E_INPUT:-}" ] || missing+=(ombrelis-test-input)
    if [ ${#missing[@]} -gt 0 ]; then
        e2e_fail "missing ${missing[*]}: scripts/install-deps must install them"
    fi
}

# w_as_user COMMAND...: a command of the session, as the session's user.
w_as_user()
{
    "${w_user[@]}" env XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" HOME="$e2e_work/home" \
        ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY="$WAYLAND_DISPLAY"} ${SWAYSOCK:+SWAYSOCK="$SWAYSOCK"} "$@"
}

# w_start: sway on a headless 1024 × 768 screen, its windows floating, as the
# compositor of a desktop would show them, so that the board keeps its size.
w_start()
{
    e2e_work=$(mktemp -d "${TMPDIR:-/tmp}/ombrelis-e2e.XXXXXX")
    chmod 755 "$e2e_work"
    trap x_stop EXIT
    trap 'exit 130' INT TERM
    [ "$(id -u)" -eq 0 ] && w_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    export XDG_RUNTIME_DIR=$e2e_work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$e2e_work/home"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$XDG_RUNTIME_DIR" "$e2e_work/home"
    cat >"$e2e_work/sway.conf" <<CONF
output HEADLESS-1 resolution ${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT} position 0 0
for_window [app_id=".*"] floating enable
CONF
    unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
    # A command of its own, not w_as_user: a function run in the background
    # is a shell of its own, and its id would be the shell's, not sway's.
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${w_user[@]}" env XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" HOME="$e2e_work/home" \
        sway -c "$e2e_work/sway.conf" >"$e2e_work/sway.log" 2>&1 &
    e2e_pids+=($!)
    wait_until 20 w_compositor_ready || { tail "$e2e_work/sway.log" >&2; e2e_fail "sway did not start"; }
    export WAYLAND_DISPLAY SWAYSOCK
    WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n 1)
    SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)

    exec {w_input_fd}> >(w_as_user "$E2E_INPUT" "$E2E_SCREEN_WIDTH" "$E2E_SCREEN_HEIGHT" >"$e2e_work/input.log" 2>&1)
    e2e_pids+=($!)
    wait_until 10 grep -q '^ready$' "$e2e_work/input.log" ||
        e2e_fail "no virtual pointer and keyboard: $(cat "$e2e_work/input.log")"
    # The first key makes ours the seat's keyboard, before the game is there.
    w_input key shift
}

w_compositor_ready() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock >/dev/null 2>&1; }

# w_input COMMAND: one command to the pointer and keyboard, waiting until the
# compositor has handled it.
w_input()
{
    local answered
    answered=$(grep -c '^ok$' "$e2e_work/input.log" || true)
    echo "$*" >&"$w_input_fd"
    wait_until 5 w_input_answered "$((answered + 1))" ||
        e2e_fail "no answer to \"$*\": $(cat "$e2e_work/input.log")"
}

w_input_answered() { [ "$(grep -c '^ok$' "$e2e_work/input.log" || true)" -ge "$1" ]; }

# w_windows: "id focused x y width height title" of the program's windows, one
# a line between tabs, the topmost last; x y is the client area's corner on
# the screen.
w_windows()
{
    w_as_user swaymsg -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        if child.get("pid") is not None and child.get("name") is not None:
            r, w = child["rect"], child["window_rect"]
            print(child["id"], int(child["focused"]), r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
                  child["name"], sep="\t")
        walk(child)
walk(json.load(sys.stdin))'
}

# Under the sanitizers (make test-asan) leaks are not looked for here: Qt's
# Wayland plugin is unloaded at exit with memory of its own still held, which
# the leak checker can then no longer tell from ours by its stack. The game's
# own leaks are looked for in every other test.
app_start()
{
    [ -x "$1" ] || e2e_fail "no program at $1"
    w_as_user env -u QT_QPA_PLATFORM ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"} \
        "$1" >"$e2e_work/app.log" 2>&1 &
    APP_PID=$!
    e2e_pids+=("$APP_PID")
}

# Titles are compared whole, the help window's trailing blank included.
x_windows_titled()
{
    local id focused x y w h title
    while IFS=$'\t' read -r id focused x y w h title; do
        [ "$title" = "$1" ] && echo "$id"
    done < <(w_windows)
    return 0
}

x_window_visible() { w_windows | awk -F '\t' -v id="$1" '$1 == id { found = 1 } END { exit !found }'; }

x_is_focused() { w_windows | awk -F '\t' -v id="$1" '$1 == id && $2 == 1 { found = 1 } END { exit !found }'; }
x_focused_window() { w_windows | awk -F '\t' '$2 == 1 { print $1 }'; }
x_active_window() { x_focused_window; }

x_activate() { w_as_user swaymsg "[con_id=$1] focus" >/dev/null; x_wait_focus "$1"; }

x_client_origin() { w_windows | awk -F '\t' -v id="$1" '$1 == id { print $3, $4 }'; }
x_client_size() { w_windows | awk -F '\t' -v id="$1" '$1 == id { print $5, $6 }'; }

x_pointer_to() { w_input move "$1" "$2"; sleep "$E2E_STEP"; }

# The tests' pointer has a left button only.
x_press() { w_input press; sleep "$E2E_STEP"; }
x_release() { w_input release; sleep "$E2E_STEP"; }

# x_key KEY...: keys as xdotool names them ("ctrl+c", "Return", "n").
x_key()
{
    local key
    for key in "$@"; do w_input key "$key"; done
    sleep "$E2E_STEP"
}

x_clipboard() { w_as_user timeout 5 wl-paste --no-newline 2>/dev/null || true; }
x_set_clipboard() { w_as_user wl-copy "$1"; }

x_screenshot() { w_as_user grim - >"$1"; }

# w_move_window ID X Y: where the compositor puts a floating window's frame.
w_move_window() { w_as_user swaymsg "[con_id=$1] move position $2 $3" >/dev/null; }

# "id ..." of the program's windows, bottom to top.
w_stacking() { w_windows | cut -f 1; }
