#!/usr/bin/env bash
# The help window under a window manager: opened by the help button, centred
# on its first show, closed by the window manager's close request (Alt+F4) and
# by its close box, opened again by the A key where it was left, and never
# ending the game.
set -euo pipefail
E2E_NAME=help_window
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools "$E2E_WM"
x_start --wm
board_start "$1"

# The frame is known only once the window manager has framed the window; the
# board then puts its frame on the centred point.
board_frame_centred() { [ "$(x_outer_origin "$BOARD")" = "$(board_centred_origin)" ]; }
wait_until 5 board_frame_centred ||
    e2e_fail "the board's frame is at $(x_outer_origin "$BOARD"), expected $(board_centred_origin)"

board_press_help
help=$(x_wait_window "$HELP_TITLE")
x_wait_focus "$help"
x_stacked_above "$help" "$BOARD" || e2e_fail "the help window opened below the board (stacking: $(x_stacking | tr '\n' ' '))"
place=$(x_outer_origin "$help")
size=$(x_outer_size "$help")
[ "$place" = "256 162" ] || e2e_fail "the help window first shows at $place, expected 256 162"
[ "$size" = "512 443" ] || e2e_fail "the help window with its frame is $size, expected 512 443"

# The program keeps one taskbar entry, the board's.
skips_taskbar() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
skips_taskbar "$help" || e2e_fail "the help window has a taskbar entry of its own"
skips_taskbar "$BOARD" && e2e_fail "the board has no taskbar entry"

x_close_by_key "$help"
x_wait_focus "$BOARD"
app_running || e2e_fail "closing the help window ended the program"

# Closing it gave up its X window: the shown window is looked up again by title.
x_key a
help=$(x_wait_window "$HELP_TITLE")
x_wait_focus "$help"
skips_taskbar "$help" || e2e_fail "the help window shown again has a taskbar entry of its own"
[ "$(x_outer_origin "$help")" = "$place" ] || e2e_fail "the help window came back at $(x_outer_origin "$help"), not at $place"

# Moved by the player, closed, and shown again: it comes back where it was left.
help_moved() { [ "$(x_outer_origin "$help")" != "$place" ]; }
xdotool windowmove --sync "$help" 90 70
wait_until 5 help_moved || e2e_fail "the help window could not be moved"
moved=$(x_outer_origin "$help")
x_close_by_key "$help"
x_wait_focus "$BOARD"
board_press_help
help=$(x_wait_window "$HELP_TITLE")
x_wait_focus "$help"
[ "$(x_outer_origin "$help")" = "$moved" ] ||
    e2e_fail "the help window came back at $(x_outer_origin "$help"), expected $moved where it was left"

# The close box of its title bar hides it as well, where the manager draws one.
if close_box=$(x_close_box_point "$help"); then
    x_pointer_to $close_box
    xdotool click 1
    # muffin, loaded, was seen to take the first click for the pointer's
    # arrival over its frame; a second click, once, says so.
    if ! wait_until 5 x_window_hidden "$help"; then
        e2e_log "note: the help window stayed open after a click on its close box; clicking again"
        xdotool click 1
    fi
    x_wait_window_gone "$help"
    x_wait_focus "$BOARD"
    app_running || e2e_fail "the close box of the help window ended the program"
else
    e2e_log "note: no close box within the tests' reach under $E2E_WM; closed by the manager's close request"
    x_close_by_key "$help"
fi

# The game went on meanwhile: a word still lands on its dot.
x_activate "$BOARD"
board_drag_word 4 4
board_shot "$e2e_work/board.png"
board_dot_is_covered "$e2e_work/board.png" 4 || e2e_fail "word 4 was not placed after the help window"
