#!/usr/bin/env bash
# A perfect game on a screen without a window manager (the Windows program
# under Wine has one): the board centred on first show, five words on their
# own dots, the boxes of the end with the full mark, and No, after which the
# program ends with status 0.
set -euo pipefail
E2E_NAME=perfect_game
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools
x_start
board_start "$1"

origin=$(x_outer_origin "$BOARD") # the client's own, where no manager frames it
[ "$origin" = "$(board_centred_origin)" ] ||
    e2e_fail "the board's first place is $origin, expected $(board_centred_origin)"

shot=$e2e_work/start.png
board_shot "$shot"
board_expect_fresh "$shot"

game_play_perfect
box_close n
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || e2e_fail "the program ended with status $APP_STATUS"
