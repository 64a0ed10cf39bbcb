#!/usr/bin/env bash
# The ends of a drag: a word moved on from one dot to another, a covered dot
# refusing a second word, Escape cancelling, the right button dropping; then
# a check that counts the placements as recorded.
set -euo pipefail
E2E_NAME=drag_edges
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools
x_start
board_start "$1"
shot=$e2e_work/board.png

board_drag_word 1 1
board_shot "$shot"
board_dot_is_covered "$shot" 1 || e2e_fail "word 1 was not placed on dot 1"
board_word_in_column "$shot" 1 && e2e_fail "word 1 is still in the column"

board_drag_from_dot 1 2
board_shot "$shot"
board_dot_is_free "$shot" 1 || e2e_fail "dot 1 is not free after word 1 moved on"
board_dot_is_covered "$shot" 2 || e2e_fail "word 1 did not land on dot 2"

# Dot 2 is covered by word 1: word 4 dropped there stays in the column.
before=$(board_signature "$shot")
board_drag_word 4 2
board_shot "$shot"
[ "$(board_signature "$shot")" = "$before" ] || e2e_fail "a drop on the covered dot 2 changed the board"
board_word_in_column "$shot" 4 || e2e_fail "word 4 left the column"

# Escape over a free dot, then the release: nothing happens.
board_hold_word_over_dot 5 5
x_key Escape
x_release 1
board_shot "$shot"
[ "$(board_signature "$shot")" = "$before" ] || e2e_fail "a drag cancelled with Escape changed the board"
board_dot_is_free "$shot" 5 || e2e_fail "dot 5 took a word after Escape"

# The right button's release drops at once; the left one's later release does nothing.
board_hold_word_over_dot 3 3
x_press 3
x_release 3
x_screenshot "$shot"
board_dot_is_covered "$shot" 3 || e2e_fail "the right button's release did not drop word 3 on dot 3"
after_right=$(board_signature "$shot")
x_release 1
x_screenshot "$shot"
[ "$(board_signature "$shot")" = "$after_right" ] || e2e_fail "the left button's release after the drop changed the board"

# Slot 1 still holds word 1, which has moved on; slot 3 holds word 3.
board_press_score_expect "2 réponses justes sur 5  !"
app_running || e2e_fail "the program ended"

