#!/usr/bin/env bash
# The game natively on Wayland, under sway: the board as the compositor shows
# it, the help window open and moved aside, all five words dragged onto their
# dots, SCORE, the box still above the board after a click on the board, and
# the boxes of the end up to No, after which the program ends with status 0.
set -euo pipefail
E2E_NAME=wayland_game
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/wayland_driver.sh"
. "$(dirname "$0")/board.sh"
w_require_tools
w_start
board_start "$1"

board_press_help
help=$(x_wait_window "$HELP_TITLE")
w_move_window "$help" 0 600 # below the board's buttons
x_activate "$BOARD"

for n in 1 2 3 4 5; do board_drag_word "$n" "$n"; done
shot=$e2e_work/placed.png
board_shot "$shot"
for n in 1 2 3 4 5; do
    board_dot_is_covered "$shot" "$n" || e2e_fail "word $n was not placed on its dot"
done

board_press_score
box_expect "Information" "Tout juste ! Bravo !"
read -r px py < <(board_point_beside "$BOX_ID") || e2e_fail "the box hides every free point of the board"
x_click "$BOARD" "$px" "$py"
box_on_top() { [ "$(w_stacking | tail -n 1)" = "$(x_windows_titled Information)" ]; }
wait_until 2 box_on_top || e2e_fail "a click on the board put it above the open box"
BOX_ID=$(x_windows_titled Information)
x_wait_focus "$BOX_ID"
box_close Return
game_end_expect 20
box_close n
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || e2e_fail "the program ended with status $APP_STATUS"
! grep -q "grabbing the mouse" "$e2e_work/app.log" || e2e_fail "a drag asked Wayland for a pointer grab"
