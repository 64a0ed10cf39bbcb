#!/usr/bin/env bash
# A window over the board takes what is released over it: the help window,
# shown over dots 2 to 5, refuses word 5 released over dot 5, while dot 1,
# left uncovered, still takes word 1. The windows' places are asked again at
# the release: word 2, held over dot 2 while the help window covers it, lands
# there when the help window has gone away before the button comes up. Without
# a window manager, so that the board takes the focus while the help window
# stays over it.
set -euo pipefail
E2E_NAME=drop_under_window
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools
x_start
board_start "$1"
shot=$e2e_work/board.png

board_press_help
help=$(x_wait_window "$HELP_TITLE")
x_activate "$BOARD"
board_drag_word 5 5
board_drag_word 1 1
board_shot "$shot"
board_word_in_column "$shot" 5 || e2e_fail "word 5 left the column when released over the help window"
board_dot_is_covered "$shot" 1 || e2e_fail "word 1 was not placed on dot 1 beside the help window"

board_hold_word_over_dot 2 2
xdotool windowmove --sync "$help" "$E2E_SCREEN_WIDTH" "$E2E_SCREEN_HEIGHT"
x_release 1
board_shot "$shot"
board_dot_is_covered "$shot" 2 || e2e_fail "word 2 was refused over dot 2, uncovered before the release"
