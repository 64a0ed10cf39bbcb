# Drives a real X session the way a player would: a virtual screen, an optional
# window manager, the program, its windows, the pointer, the keyboard, the
# clipboard and screenshots. Meant to be sourced; everything it starts is
# stopped by x_stop, which x_start registers to run on exit.
#
# Every wait polls against a deadline, so a slow machine only makes a run
# longer, never wrong; a short pause appears only as pacing between inputs.

E2E_POLL=0.05
E2E_STEP=0.03

# Where failure screenshots go; the CTest working directory by default.
: "${E2E_ARTIFACTS:=$PWD}"

e2e_pids=()
e2e_wm=0
e2e_work=

e2e_log() { printf '%s\n' "$*" >&2; }

# Stops the run with a message and, while the screen is still there, a
# screenshot of it next to the other artefacts.
e2e_fail()
{
    e2e_log "FAIL: $*"
    if [ -n "$e2e_work" ] && [ -s "$e2e_work/app.log" ]; then
        e2e_log "the program's output:"
        tail -n 20 "$e2e_work/app.log" >&2
    fi
    if [ -n "${DISPLAY:-}" ] && [ -n "$e2e_work" ]; then
        local shot="$E2E_ARTIFACTS/${E2E_NAME:-e2e}-failure.png"
        x_screenshot "$shot" 2>/dev/null && e2e_log "screen at the failure: $shot"
    fi
    exit 1
}

# The tools a session needs; a missing one fails the test: install-deps lacks it.
e2e_require_tools()
{
    local tool missing=()
    for tool in Xvfb xdotool xclip xwininfo xdpyinfo xprop import convert "$@"; do
        [ "$tool" = kwin ] && tool=kwin_wayland # the manager's name in E2E_WM
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        e2e_fail "missing ${missing[*]}: scripts/install-deps must install them"
    fi
}

# e2e_on_own_session_bus ARGUMENTS...: runs the calling scenario anew on a
# session bus of its own, unless it already runs on one.
e2e_on_own_session_bus()
{
    [ -n "${OMBRELIS_E2E_OWN_BUS:-}" ] && return 0
    command -v dbus-run-session >/dev/null 2>&1 || e2e_fail "missing dbus-run-session: scripts/install-deps must install it"
    OMBRELIS_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
}

# The accessibility bus and registry that a desktop session starts, on the
# session's X screen, and Qt told to speak to them.
E2E_ACCESSIBILITY_LAUNCHER=/usr/libexec/at-spi-bus-launcher
e2e_start_accessibility_bus()
{
    "$E2E_ACCESSIBILITY_LAUNCHER" --launch-immediately >"$e2e_work/a11y-bus.log" 2>&1 &
    e2e_pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
wait_until()
{
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep "$E2E_POLL"
    done
}

E2E_SCREEN_WIDTH=1024
E2E_SCREEN_HEIGHT=768

# The window manager that x_start --wm runs: openbox unless E2E_WM names
# another one that x_start_wm knows.
: "${E2E_WM:=openbox}"

# x_start [--wm]: a 1024 × 768 screen on a display number that the X server
# picks itself, so that sessions can run side by side; with --wm, the window
# manager E2E_WM on it. A Windows program (E2E_WINE_PREFIX) always gets the
# window manager: Wine leaves the keyboard focus to it.
x_start()
{
    e2e_work=$(mktemp -d "${TMPDIR:-/tmp}/ombrelis-e2e.XXXXXX")
    trap x_stop EXIT
    trap 'exit 130' INT TERM

    export XDG_RUNTIME_DIR=$e2e_work/runtime
    export XDG_CONFIG_HOME=$e2e_work/config
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"

    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN_WIDTH}x${E2E_SCREEN_HEIGHT}x24" -nolisten tcp -noreset \
        3>"$e2e_work/display" 2>"$e2e_work/xvfb.log" &
    e2e_pids+=($!)
    wait_until 20 grep -qs '[0-9]' "$e2e_work/display" ||
        { cat "$e2e_work/xvfb.log" >&2; e2e_fail "the X server did not start"; }
    export DISPLAY=:$(tr -dc '0-9' <"$e2e_work/display")
    wait_until 20 xdpyinfo >/dev/null 2>&1 || e2e_fail "the X server on $DISPLAY does not answer"

    case $E2E_WM in
        weston | mutter | kwin) x_start_compositor ;;
        *) if [ "${1:-}" = --wm ] || [ -n "${E2E_WINE_PREFIX:-}" ]; then x_start_wm; fi ;;
    esac
}

# The X display the screenshots are taken of: the one a Wayland compositor
# draws on, when the program runs on the compositor's Xwayland, whose windows
# have no picture of their own to take.
E2E_SCREEN_DISPLAY=

# A Wayland compositor drawing into a window of the screen's size on the X
# server just started (weston, or mutter and kwin as GNOME's and KDE's
# sessions run them, on a session bus of their own); its Xwayland server
# becomes the session's display, with the compositor's own X window manager.
# Both place windows at the same coordinates, so points of the program's
# windows are points of the screenshots too; the pointer and keys go to
# Xwayland itself, which passes them on as its own input.
x_start_compositor()
{
    export WAYLAND_DISPLAY=wayland-e2e-$$
    local command size=("$E2E_SCREEN_WIDTH" "$E2E_SCREEN_HEIGHT")
    case $E2E_WM in
        weston)
            # A black desktop without a panel: a window is all that is not black.
            printf '%s\n' '[shell]' 'background-color=0xff000000' 'panel-position=none' >"$e2e_work/weston.ini"
            command=(weston --config="$e2e_work/weston.ini" --backend=x11-backend.so --width="${size[0]}"
                --height="${size[1]}" --use-pixman --xwayland --socket="$WAYLAND_DISPLAY" --idle-time=0) ;;
        mutter)
            x_start_session_bus
            command=(env DBUS_SESSION_BUS_ADDRESS="$e2e_bus_address" XDG_CURRENT_DESKTOP=GNOME
                MUTTER_DEBUG_DUMMY_MODE_SPECS="${size[0]}x${size[1]}"
                mutter --wayland --nested --wayland-display="$WAYLAND_DISPLAY") ;;
        kwin)
            # The installed kwin_wayland carries a file capability, which a
            # container may refuse to run: a copy has none. It starts the
            # script given last once Xwayland runs, with its display.
            x_start_session_bus
            cp "$(command -v kwin_wayland)" "$e2e_work/kwin_wayland"
            printf 'echo "$DISPLAY $XAUTHORITY" >"%s"\n' "$e2e_work/xwayland" >"$e2e_work/xwayland.sh"
            command=(env DBUS_SESSION_BUS_ADDRESS="$e2e_bus_address" XDG_CURRENT_DESKTOP=KDE
                "$e2e_work/kwin_wayland" --x11-display "$DISPLAY" --width "${size[0]}" --height "${size[1]}"
                --xwayland --socket "$WAYLAND_DISPLAY" "sh $e2e_work/xwayland.sh") ;;
    esac
    # A plain command, so that the id kept is the compositor's, which the
    # session's end stops: it outlives its X server otherwise.
    "${command[@]}" >"$e2e_work/wm.log" 2>&1 &
    e2e_pids+=($!)
    wait_until 20 x_compositor_started ||
        { cat "$e2e_work/wm.log" >&2; e2e_fail "$E2E_WM did not start its X server"; }
    E2E_SCREEN_DISPLAY=$DISPLAY
    read -r DISPLAY XAUTHORITY < <(x_compositor_display)
    export XAUTHORITY
    wait_until 20 x_wm_running || { cat "$e2e_work/wm.log" >&2; e2e_fail "$E2E_WM's X window manager did not start"; }
    e2e_wm=1
}

x_compositor_started() { [ -n "$(x_compositor_display)" ]; }

# "display [authority file]" of the compositor's Xwayland, once it runs.
x_compositor_display()
{
    local display
    case $E2E_WM in
        kwin) [ -s "$e2e_work/xwayland" ] && cat "$e2e_work/xwayland" ;;
        *)
            display=$(grep -oE '(xserver listening on display|Using public X11 display) :[0-9]+' "$e2e_work/wm.log" |
                grep -oE ':[0-9]+$' | head -n 1)
            [ -n "$display" ] && echo "$display $(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)" ;;
    esac
}

# x_start_session_bus: a session bus of the session's own, whose address is
# then e2e_bus_address: the GNOME, MATE and Cinnamon managers read their
# settings through one.
e2e_bus_address=
x_start_session_bus()
{
    dbus-daemon --session --nofork --print-address=3 3>"$e2e_work/bus" >/dev/null 2>&1 &
    e2e_pids+=($!)
    wait_until 10 grep -q . "$e2e_work/bus" || e2e_fail "no session bus for $E2E_WM"
    e2e_bus_address=$(head -n 1 "$e2e_work/bus")
}

# Each manager with its default configuration, which it writes into the home
# folder: that is the session's own folder here. Fluxbox's default style would
# set a wallpaper, which needs a tool that is not there, and say so in a
# message window that takes the focus: styles may not set the background.
x_start_wm()
{
    local home=$e2e_work/home
    mkdir -p "$home/.fluxbox"
    echo 'background: none' >"$home/.fluxbox/overlay"
    local command
    case $E2E_WM in
        openbox) command=(openbox --sm-disable) ;;
        fluxbox) command=(fluxbox) ;;
        marco | muffin)
            x_start_session_bus
            command=(env DBUS_SESSION_BUS_ADDRESS="$e2e_bus_address" "$E2E_WM" --replace) ;;
        i3) command=(i3 -c "$(x_i3_config)") ;;
        *) e2e_fail "no such window manager for the tests: $E2E_WM" ;;
    esac
    HOME=$home "${command[@]}" >"$e2e_work/wm.log" 2>&1 &
    e2e_pids+=($!)
    wait_until 20 x_wm_running || { cat "$e2e_work/wm.log" >&2; e2e_fail "$E2E_WM did not start"; }
    e2e_wm=1
}

# i3 tiles every window by default; a game's windows float, as on the
# desktops that i3 users set up for such programs. Its close request is bound
# to Alt+F4, the key the scenarios press under every manager.
x_i3_config()
{
    local config=$e2e_work/i3.config
    printf '%s\n' '# i3 config file (v4)' 'font pango:DejaVu Sans 10' 'for_window [class=".*"] floating enable' \
        'bindsym Mod1+F4 kill' >"$config"
    echo "$config"
}

# The window manager announces itself through a check window on the root.
x_wm_running()
{
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Stops what this session started, the last started first, by its process id.
x_stop()
{
    local i pid
    for ((i = ${#e2e_pids[@]} - 1; i >= 0; i--)); do
        pid=${e2e_pids[i]}
        kill "$pid" 2>/dev/null || continue
        wait_until 5 x_pid_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    done
    e2e_pids=()
    if [ -n "$e2e_wine_prefix" ]; then
        WINEPREFIX=$e2e_wine_prefix wineserver --kill 2>/dev/null || true
        rm -rf "$e2e_wine_prefix"
        e2e_wine_prefix=
    fi
    [ -n "$e2e_work" ] && rm -rf "$e2e_work"
    e2e_work=
}

x_pid_gone() { ! kill -0 "$1" 2>/dev/null; }

# app_start BINARY: runs the program on the session's display; APP_PID is its
# id. A Windows program (.exe) runs under Wine, whose windows are X windows of
# that display too.
app_start()
{
    [ -x "$1" ] || e2e_fail "no program at $1"
    local command=(env QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1 "$1")
    # In a GNOME or KDE session the program picks Xwayland itself.
    case $E2E_WM in
        mutter) command=(env -u QT_QPA_PLATFORM XDG_CURRENT_DESKTOP=GNOME NO_AT_BRIDGE=1 "$1") ;;
        kwin) command=(env -u QT_QPA_PLATFORM XDG_CURRENT_DESKTOP=KDE NO_AT_BRIDGE=1 "$1") ;;
    esac
    if [[ $1 == *.exe ]]; then
        wine_session_prefix
        command=("${e2e_wine[@]}" "$1")
    fi
    "${command[@]}" >"$e2e_work/app.log" 2>&1 &
    APP_PID=$! # wine hands its process over to the program
    e2e_pids+=("$APP_PID")
}

# A Wine prefix for this session alone, so that Wine's own helpers (the one
# that carries the clipboard over to X among them) live on this session's
# display: a copy of E2E_WINE_PREFIX, the prefix the build's tests share,
# beside it. Wine writes its registry and settings files in place, so those
# are copied; the system folder, nine tenths of the prefix, which only an
# update of Wine writes, is linked. e2e_wine is the command that runs a
# program in it.
e2e_wine_prefix=
e2e_wine=()
wine_session_prefix()
{
    [ -n "$e2e_wine_prefix" ] && return 0
    [ -n "${E2E_WINE_PREFIX:-}" ] || e2e_fail "E2E_WINE_PREFIX names no Wine prefix to copy"
    "$(dirname "${BASH_SOURCE[0]}")/../windows/wine-prefix" "$E2E_WINE_PREFIX"
    e2e_wine_prefix=$E2E_WINE_PREFIX-session-$$
    local system=drive_c/windows/system32
    rm -rf "$e2e_wine_prefix"
    mkdir -p "$e2e_wine_prefix"
    tar -C "$E2E_WINE_PREFIX" --exclude="./$system" -cf - . | tar -C "$e2e_wine_prefix" -xf - &&
        cp -al "$E2E_WINE_PREFIX/$system" "$e2e_wine_prefix/$system" ||
        e2e_fail "cannot copy the Wine prefix"
    e2e_wine=(env "WINEPREFIX=$e2e_wine_prefix" WINEDEBUG=-all wine)
}

# app_wait_exit SECONDS: waits for the program to end and sets APP_STATUS to its
# exit status. Only the shell that started the program can wait for it, so this
# must not run in a subshell such as $(...).
app_wait_exit()
{
    local deadline=$((SECONDS + $1))
    APP_STATUS=0
    while app_running; do
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "the program is still running after $1 s"
        sleep "$E2E_POLL"
    done
    wait "$APP_PID" || APP_STATUS=$?
    cat "$e2e_work/app.log" >&2
}

app_running() { ! x_pid_gone "$APP_PID"; }

# The program's visible top-level windows titled exactly TITLE, one id a line.
x_windows_titled()
{
    local pattern
    pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
    xdotool search --all --onlyvisible --pid "$APP_PID" --name "$pattern" 2>/dev/null || true
}

# x_wait_window TITLE [SECONDS] [EXCEPT-ID]: the id of a visible window with
# that exact title, other than EXCEPT-ID (the board and the notice box share a title).
x_wait_window()
{
    local title=$1 seconds=${2:-10} except=${3:-} id deadline=$((SECONDS + ${2:-10}))
    while :; do
        app_running || e2e_fail "the program ended while waiting for \"$title\""
        for id in $(x_windows_titled "$title"); do
            [ "$id" != "$except" ] && { echo "$id"; return 0; }
        done
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "no window \"$title\" within $seconds s"
        sleep "$E2E_POLL"
    done
}

x_window_visible()
{
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

x_window_hidden() { ! x_window_visible "$1"; }

# x_close_by_key WINDOW: Alt+F4 to the window manager, as a player presses it,
# and once more if the first press left the window open: on a loaded machine
# one press was seen to go unanswered (the cause is not known yet; the note on
# stderr says when it happens). A window that ignores both still fails.
x_close_by_key()
{
    x_manager_close "$1"
    if ! wait_until 5 x_window_hidden "$1"; then
        e2e_log "note: window $1 stayed open after Alt+F4; pressing it again"
        x_wait_focus "$1"
        x_manager_close "$1"
    fi
    x_wait_window_gone "$1"
}

# x_manager_close WINDOW: the manager's close request for the focused window,
# Alt+F4. On mutter's and kwin's Xwayland the tests' keys reach the X clients
# but not the compositor's key bindings: the request that Alt+F4 makes is
# sent instead.
x_manager_close()
{
    if [ "$E2E_WM" = mutter ] || [ "$E2E_WM" = kwin ]; then
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_request.py" "$1"
        sleep "$E2E_STEP"
    else
        x_key alt+F4
    fi
}

x_wait_window_gone()
{
    wait_until "${2:-10}" x_window_hidden "$1" ||
        e2e_fail "window $1 is still shown after ${2:-10} s"
}

# "x y" of the window's client area on the screen; under a window manager the
# frame lies around it.
x_client_origin()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# "width height" of the window's client area.
x_client_size()
{
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }'
}

# "left right top bottom": the frame the window manager says it put around
# the window (its visible border and title bar; some managers add invisible
# borders for resizing, which are no part of it), or "0 0 0 0" without one.
#
# A Windows program under Wine knows only the frame Windows gives its window,
# not the manager's. Wine puts that window, less its title bar and top border
# (23 pixels in Wine 8), into the X window that the manager frames. The frame
# of a Wine window is that title bar: the frame the program sees and places
# itself by.
WINE_TITLE_HEIGHT=23
x_frame_extents()
{
    if [ -n "$e2e_wine_prefix" ]; then
        echo "0 0 $WINE_TITLE_HEIGHT 0"
        return 0
    fi
    local extents
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',')
    echo "${extents:-$(x_frame_from_tree "$1")}"
}

# "left right top bottom" between the window and the window manager's window
# that holds it, for a manager that draws a frame but names none (i3); "0 0 0
# 0" where the window is a child of the root itself.
x_frame_from_tree()
{
    local frame=$1 parent root fx fy fw fh cx cy cw ch
    root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
    while parent=$(xwininfo -tree -id "$frame" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
        [ -n "$parent" ] && [ $((parent)) -ne $((root)) ]; do
        frame=$parent
    done
    read -r fx fy < <(x_client_origin "$frame")
    read -r fw fh < <(x_client_size "$frame")
    read -r cx cy < <(x_client_origin "$1")
    read -r cw ch < <(x_client_size "$1")
    echo "$((cx - fx)) $((fx + fw - cx - cw)) $((cy - fy)) $((fy + fh - cy - ch))"
}

# "x y" of the top-left corner of the window with its frame, if it has one.
x_outer_origin()
{
    local x y left right top bottom
    read -r x y < <(x_client_origin "$1")
    read -r left right top bottom < <(x_frame_extents "$1")
    echo "$((x - left)) $((y - top))"
}

# "width height" of the window with its frame, if it has one.
x_outer_size()
{
    local w h left right top bottom
    read -r w h < <(x_client_size "$1")
    read -r left right top bottom < <(x_frame_extents "$1")
    echo "$((w + left + right)) $((h + top + bottom))"
}

# "x y" of the screen: the middle of the close box at the right end of the
# window's title bar, as the manager's default theme draws it; fails under a
# manager that draws none (i3), and under mutter and kwin, whose title bars on
# Xwayland the tests' pointer does not reach (it moves Xwayland's pointer only).
x_close_box_point()
{
    local fx fy fw inset
    case $E2E_WM in
        i3 | mutter | kwin) return 1 ;;
        muffin) inset=18 ;;
        *) inset=11 ;;
    esac
    read -r fx fy < <(x_outer_origin "$1")
    read -r fw _ < <(x_outer_size "$1")
    echo "$((fx + fw - inset)) $((fy + inset - 1))"
}

# The window manager's stacking, bottom to top, one id a line.
x_stacking()
{
    local id
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*window id # //' | tr ',' '\n' |
        while read -r id; do echo $((id)); done
}

# x_stacked_above UPPER LOWER: the manager stacks the first window above the second.
x_stacked_above()
{
    local order
    order=$(x_stacking | grep -n -x -e "$1" -e "$2" | cut -d: -f2 | tr '\n' ' ')
    [ "$order" = "$2 $1 " ]
}

x_focused_window() { xdotool getwindowfocus 2>/dev/null || true; }

# The window manager's active window, the one its key bindings (Alt+F4) act on.
x_active_window()
{
    local id
    id=$(xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$id" ] && echo $((id))
}

# The window has the keyboard focus and, under a window manager, is the one
# the manager holds active too: the program may set the focus a moment before
# the manager has taken note, and a key binding sent then goes elsewhere.
x_is_focused()
{
    [ "$(x_focused_window)" = "$1" ] && { [ "$e2e_wm" != 1 ] || [ "$(x_active_window)" = "$1" ]; }
}

# Waits until the window has the keyboard focus, which the program gives it itself.
x_wait_focus()
{
    wait_until "${2:-10}" x_is_focused "$1" ||
        e2e_fail "window $1 did not get the keyboard focus (focus is on $(x_focused_window), active: $(x_active_window))"
}

# Gives the window the focus as a player would: through the window manager
# when there is one, directly otherwise.
x_activate()
{
    if [ "$e2e_wm" = 1 ]; then
        xdotool windowactivate "$1" 2>/dev/null || true
    else
        xdotool windowfocus "$1" 2>/dev/null || true
    fi
    x_wait_focus "$1"
}

# x_to_screen WINDOW X Y: screen coordinates of a point of the client area.
x_to_screen()
{
    local ox oy
    read -r ox oy < <(x_client_origin "$1")
    echo "$((ox + $2)) $((oy + $3))"
}

# x_pointer_to X Y: moves the pointer there and waits until it is there. A
# pointer already there is left alone: xdotool would wait for a motion that
# never comes, for 15 s.
x_pointer_to()
{
    [ "$(xdotool getmouselocation | sed 's/^x:\([0-9]*\) y:\([0-9]*\) .*/\1 \2/')" = "$1 $2" ] ||
        xdotool mousemove --sync "$1" "$2"
    sleep "$E2E_STEP"
}

# x_click WINDOW X Y [BUTTON]
x_click()
{
    local sx sy
    read -r sx sy < <(x_to_screen "$1" "$2" "$3")
    x_pointer_to "$sx" "$sy"
    x_press "${4:-1}"
    x_release "${4:-1}"
}

# x_press_and_move WINDOW X1 Y1 X2 Y2: presses the left button at the first
# point and moves in several steps to the second, leaving the button down.
x_press_and_move()
{
    local id=$1 sx sy tx ty i steps=8
    read -r sx sy < <(x_to_screen "$id" "$2" "$3")
    read -r tx ty < <(x_to_screen "$id" "$4" "$5")
    x_pointer_to "$sx" "$sy"
    x_press 1
    for ((i = 1; i <= steps; i++)); do
        x_pointer_to "$((sx + (tx - sx) * i / steps))" "$((sy + (ty - sy) * i / steps))"
    done
}

# x_press [BUTTON], x_release [BUTTON]: a mouse button down, up.
x_press() { xdotool mousedown "${1:-1}"; sleep "$E2E_STEP"; }
x_release() { xdotool mouseup "${1:-1}"; sleep "$E2E_STEP"; }

# x_drag WINDOW X1 Y1 X2 Y2: a whole drag with the left button.
x_drag()
{
    x_press_and_move "$@"
    x_release 1
}

# x_key KEY...: keys as xdotool names them, to the focused window.
x_key() { xdotool key "$@"; sleep "$E2E_STEP"; }

# The clipboard as the program left it, or nothing.
x_clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

x_set_clipboard() { printf '%s' "$1" | xclip -i -selection clipboard >/dev/null 2>&1; }

x_clipboard_is() { [ "$(x_clipboard)" = "$1" ]; }

# x_copy_text WINDOW: presses Ctrl+C in the window until the clipboard holds
# its copy text, and prints that text with its line ends turned into plain
# line feeds. A marker put on the clipboard first tells a fresh copy from
# the one before.
x_copy_text()
{
    local id=$1 marker="ombrelis-e2e-$RANDOM$RANDOM" text deadline=$((SECONDS + 10))
    x_set_clipboard "$marker"
    wait_until 5 x_clipboard_is "$marker" || e2e_fail "cannot write the clipboard"
    x_wait_focus "$id"
    while :; do
        x_key ctrl+c
        text=$(x_clipboard)
        if [ -n "$text" ] && [ "$text" != "$marker" ]; then
            printf '%s\n' "$text" | tr -d '\r'
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Ctrl+C in window $id put nothing on the clipboard"
        sleep 0.2
    done
}

# x_screenshot FILE: the whole screen.
x_screenshot() { DISPLAY=${E2E_SCREEN_DISPLAY:-$DISPLAY} import -window root "$1"; }

# x_region_signature FILE X Y W H: a hash of the pixels of a screen rectangle.
x_region_signature()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -format '%#' info:
}

# x_count_other_pixels FILE X Y W H COLOUR: how many pixels of a screen
# rectangle are not exactly COLOUR (#RRGGBB).
x_count_other_pixels()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -v colour="$6" 'NR > 1 && toupper($3) != toupper(colour) { n++ } END { print n + 0 }'
}

# x_pixel FILE X Y: the colour of one screen pixel as #RRGGBB.
x_pixel()
{
    convert "$1" -depth 8 -format "%[hex:p{$2,$3}]" info: | sed 's/^/#/' | cut -c1-7
}
