#!/usr/bin/env bash
# Natively on Wayland, where the compositor leaves the title bar to the
# program (weston), the board with the title bar that Qt draws keeps its
# designed outer size.
set -euo pipefail
E2E_NAME=wayland_frame
. "$(dirname "$0")/driver.sh"
E2E_WM=weston
e2e_require_tools weston
x_start --wm
layout=${E2E_LAYOUT:-$(dirname "$1")/board-layout.sh}
[ -f "$layout" ] || e2e_fail "no $layout: build the game first"
. "$layout"

env QT_QPA_PLATFORM=wayland "$1" >"$e2e_work/app.log" 2>&1 &
APP_PID=$!
e2e_pids+=("$APP_PID")

# The window's extent on the screen: all that is not the black desktop, but
# for the corner where weston draws its pointer before it first moves.
shot=$e2e_work/screen.png
window_extent()
{
    x_screenshot "$shot" &&
        convert "$shot" -fill black -draw 'rectangle 0,0 31,31' -fuzz 1% -trim -format '%w %h' info: 2>/dev/null
}
expected="$BOARD_OUTER_WIDTH $BOARD_OUTER_HEIGHT"
board_drawn() { [ "$(window_extent)" = "$expected" ]; }
wait_until 15 board_drawn ||
    e2e_fail "the board with its title bar is $(window_extent), expected $expected"
