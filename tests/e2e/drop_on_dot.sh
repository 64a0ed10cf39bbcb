#!/usr/bin/env bash
# Under a window manager, whose frames and stacking the program does not
# foresee, each word released over its free dot lands there, and the check
# finds the five right.
set -euo pipefail
E2E_NAME=drop_on_dot
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools "$E2E_WM"
x_start --wm
board_start "$1"

shot=$e2e_work/board.png
for n in 1 2 3 4 5; do
    board_drag_word "$n" "$n"
    board_shot "$shot"
    board_dot_is_covered "$shot" "$n" || e2e_fail "word $n was refused over its free dot $n"
done
board_press_score
box_expect "Information" "Tout juste ! Bravo !"
