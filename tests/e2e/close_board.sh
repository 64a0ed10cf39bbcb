#!/usr/bin/env bash
# Closing under a window manager: the question box closed without an answer
# starts a new game; the board closed by the window manager's close request
# (Alt+F4), with the help window open, ends the program with status 0.
set -euo pipefail
E2E_NAME=close_board
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools "$E2E_WM"
x_start --wm
board_start "$1"

game_play_perfect
box_close alt+F4
x_wait_focus "$BOARD"
shot=$e2e_work/board.png
board_shot "$shot"
board_expect_fresh "$shot"

board_drag_word 5 5
board_press_help
help=$(x_wait_window "$HELP_TITLE")
x_activate "$BOARD"
x_manager_close "$BOARD"
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || e2e_fail "the program ended with status $APP_STATUS"
