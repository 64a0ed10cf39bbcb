#!/usr/bin/env bash
# Four wrong checks: each count message, the words sent back to the column
# and the banner moving on after the first three, the mark 0, then Yes, which
# brings the board back exactly as at the start of the first game.
set -euo pipefail
E2E_NAME=four_wrong_replay
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools
x_start
board_start "$1"

shot=$e2e_work/board.png
board_shot "$shot"
first_board=$(board_signature "$shot")
banners=("$(banner_signature "$shot")")

# After the box of a wrong check the words stand in the column again and the
# banner shows a text that it has not shown before in this game.
expect_next_attempt()
{
    local banner old
    board_shot "$shot"
    board_expect_fresh "$shot"
    banner=$(banner_signature "$shot")
    for old in "${banners[@]}"; do
        [ "$banner" != "$old" ] || e2e_fail "the banner did not move on after check ${#banners[@]}"
    done
    banners+=("$banner")
}

# Word 1 and word 2 swapped, word 3 right.
board_drag_word 1 2
board_drag_word 2 1
board_drag_word 3 3
board_press_score_expect "1 réponse juste sur 5  !"
expect_next_attempt

# The placements of the first attempt still count, although the words went back.
board_press_score_expect "1 réponse juste sur 5  !"
expect_next_attempt

board_drag_word 4 4
board_drag_word 5 5
board_press_score_expect "3 réponses justes sur 5  !"
expect_next_attempt

# The fourth wrong check ends the game; the words stay where they are.
board_press_score
box_expect "Information" "3 réponses justes sur 5  !"
box_close Return
game_end_expect 0
box_close Return

# The board takes the activation back, SCORE showing the focus as at the start.
x_wait_focus "$BOARD"
board_shot "$shot"
[ "$(board_signature "$shot")" = "$first_board" ] ||
    e2e_fail "after Yes the board does not look as at the start of the first game"

# The new game takes the words from the column again.
board_drag_word 2 2
board_shot "$shot"
board_dot_is_covered "$shot" 2 || e2e_fail "word 2 was not placed on dot 2 in the new game"
app_running || e2e_fail "the program ended after Yes"
