#!/usr/bin/env bash
# A whole game without the mouse: a word taken with its number and put back
# with Escape, then each word taken with its number and put on its dot with
# the dot's number, a word refused by a covered dot, SCORE and every box with
# Enter, and No, after which the program ends with status 0.
set -euo pipefail
E2E_NAME=keyboard_game
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools
x_start
board_start "$1"
shot=$e2e_work/board.png

x_key 3 Escape
board_shot "$shot"
board_expect_fresh "$shot"

for n in 1 2 3 4 5; do x_key "$n" "$n"; done
# Dot 4 holds word 4: word 5 stays where it is, then Escape lets it go (and
# the dots' numbers with it, which would cover the dots in the screenshot).
x_key 5 4 Escape
board_shot "$shot"
for n in 1 2 3 4 5; do
    board_dot_is_covered "$shot" "$n" || e2e_fail "word $n was not put on dot $n"
    board_word_in_column "$shot" "$n" && e2e_fail "word $n is still in the column"
done

x_key Return
box_expect "Information" "Tout juste ! Bravo !"
box_close Return
game_end_expect 20
box_close n
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || e2e_fail "the program ended with status $APP_STATUS"
