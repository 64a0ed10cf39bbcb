#!/usr/bin/env bash
# A box under a window manager belongs to the window that opened it: the
# manager keeps it above the board even when the board is clicked, it has no
# taskbar entry, and it is never minimised apart from the board, so the game
# never waits on a box that cannot be seen.
set -euo pipefail
E2E_NAME=box_with_owner
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools "$E2E_WM"
x_start --wm
board_start "$1"

board_press_score
box_open "Information"
transient=$(xprop -id "$BOX_ID" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ -n "$transient" ] && [ "$((transient))" = "$BOARD" ] ||
    e2e_fail "the box is transient for '${transient:-nothing}', not for the board ($BOARD)"
xprop -id "$BOX_ID" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
    e2e_fail "the box has a taskbar entry of its own"

box_above_board() { x_stacked_above "$BOX_ID" "$BOARD"; }
read -r px py < <(board_point_beside "$BOX_ID") || e2e_fail "the box hides every free point of the board"
x_click "$BOARD" "$px" "$py"
wait_until 2 box_above_board && sleep 0.3 && box_above_board ||
    e2e_fail "a click on the board put it above the open box (stacking: $(x_stacking | tr '\n' ' '))"

# Minimised, the box either comes back at once or, where the manager takes
# the board along (openbox does), the game goes to the taskbar as a whole and
# comes back as a whole when the player restores it from there.
box_back_or_with_board() { x_window_visible "$BOX_ID" || x_window_hidden "$BOARD"; }
xdotool windowminimize --sync "$BOX_ID"
wait_until 5 box_back_or_with_board || e2e_fail "the box went to the taskbar without the board"
if x_window_hidden "$BOARD"; then
    x_window_hidden "$BOX_ID" || e2e_fail "the board went to the taskbar without the box"
    xdotool windowactivate "$BOARD"
fi
wait_until 5 x_window_visible "$BOX_ID" || e2e_fail "the box did not come back"
x_window_visible "$BOARD" || e2e_fail "the box came back without the board"
x_wait_focus "$BOX_ID"
box_above_board || e2e_fail "the box came back below the board"

box_close Return
x_wait_focus "$BOARD"
board_drag_word 2 2
board_shot "$e2e_work/board.png"
board_dot_is_covered "$e2e_work/board.png" 2 || e2e_fail "the game took no word after the box"
