# What a player knows of the game's screen: where the words, the dots and the
# buttons of the board are, the titles of its windows, and how to read, check
# and close its boxes. Builds on driver.sh; meant to be sourced after it.

BOARD_TITLE="Ombrelis"
HELP_TITLE="Ombrelis - Aide "
LIME="#00FF00"
RED="#FF0000"


# A point of the board where nothing is drawn: the pointer rests there for
# screenshots so that no button shows its hover look.
REST_X=300
REST_Y=320

BOARD=

# board_start BINARY: reads the board's layout, which the build writes next to
# the game (board-layout.sh: dot n's box is DOT_SIZE square at DOT_LEFT[n],
# DOT_TOP[n], and so on) or E2E_LAYOUT names for a game installed elsewhere,
# starts the game and waits until its board is drawn.
board_start()
{
    local layout=${E2E_LAYOUT:-$(dirname "$1")/board-layout.sh}
    [ -f "$layout" ] || e2e_fail "no $layout: build the game first"
    . "$layout"
    app_start "$1"
    BOARD=$(x_wait_window "$BOARD_TITLE" 30)
    x_wait_focus "$BOARD" 10
    wait_until 10 board_painted || e2e_fail "the board was never drawn"
}

board_painted()
{
    local shot=$e2e_work/painted.png sx sy
    read -r sx sy < <(x_to_screen "$BOARD" "$REST_X" "$REST_Y")
    x_screenshot "$shot" && [ "$(x_pixel "$shot" "$sx" "$sy")" = "$LIME" ]
}

# Client points, "x y": a point inside word n in the word column, the centre of dot n.
board_word_top() { echo $((WORD_COLUMN_STEP * $1 + WORD_COLUMN_OFFSET)); }
board_column_point() { echo "$((WORD_COLUMN_LEFT + 12)) $(($(board_word_top "$1") + 13))"; }
board_dot_centre() { echo "$((DOT_LEFT[$1] + DOT_SIZE / 2)) $((DOT_TOP[$1] + DOT_SIZE / 2))"; }

# board_point_beside WINDOW: "x y", a point of the board where nothing is
# drawn and that lies well away from the window (by its frame's room at
# least), so that a click there lands on the board; fails where the window
# hides them all.
board_point_beside()
{
    local bx by wx wy ww wh x y sx sy margin=40
    read -r bx by < <(x_client_origin "$BOARD")
    read -r wx wy < <(x_client_origin "$1")
    read -r ww wh < <(x_client_size "$1")
    for point in "$REST_X $REST_Y" "20 300" "20 520" "700 20" "700 300" "700 500" "300 500"; do
        read -r x y <<<"$point"
        sx=$((bx + x)) sy=$((by + y))
        if [ "$sx" -lt $((wx - margin)) ] || [ "$sx" -ge $((wx + ww + margin)) ] ||
            [ "$sy" -lt $((wy - margin)) ] || [ "$sy" -ge $((wy + wh + margin)) ]; then
            echo "$x $y"
            return 0
        fi
    done
    return 1
}

# board_hold_word_over_dot WORD DOT: presses on a word of the column and moves
# it over a dot, the left button still down.
board_hold_word_over_dot()
{
    local fx fy tx ty
    read -r fx fy < <(board_column_point "$1")
    read -r tx ty < <(board_dot_centre "$2")
    x_press_and_move "$BOARD" "$fx" "$fy" "$tx" "$ty"
}

# board_drag_word WORD DOT: from the word column onto a dot.
board_drag_word()
{
    board_hold_word_over_dot "$1" "$2"
    x_release 1
}

# board_drag_from_dot FROM TO: the word lying on dot FROM (it covers the dot,
# so a press there picks it up) onto dot TO.
board_drag_from_dot()
{
    local fx fy tx ty
    read -r fx fy < <(board_dot_centre "$1")
    read -r tx ty < <(board_dot_centre "$2")
    x_drag "$BOARD" "$fx" "$fy" "$tx" "$ty"
}

board_press_score() { x_click "$BOARD" $((SCORE_LEFT + SCORE_WIDTH / 2)) $((SCORE_TOP + SCORE_HEIGHT / 2)); }
board_press_help()
{
    x_click "$BOARD" $((HELP_BUTTON_LEFT + HELP_BUTTON_WIDTH / 2)) $((HELP_BUTTON_TOP + HELP_BUTTON_HEIGHT / 2))
}

# "x y" where first-show centring puts the board's frame on the session's screen.
board_centred_origin()
{
    echo "$(((E2E_SCREEN_WIDTH - BOARD_OUTER_WIDTH) / 2)) $(((E2E_SCREEN_HEIGHT - BOARD_OUTER_HEIGHT) / 2))"
}

# board_shot FILE: the screen, with the pointer at rest on the board.
board_shot()
{
    local sx sy
    read -r sx sy < <(x_to_screen "$BOARD" "$REST_X" "$REST_Y")
    x_pointer_to "$sx" "$sy"
    x_screenshot "$1"
}

# A screen rectangle from a client one: board_rect X Y W H → "SX SY W H".
board_rect()
{
    local sx sy
    read -r sx sy < <(x_to_screen "$BOARD" "$1" "$2")
    echo "$sx $sy $3 $4"
}

# The middle of a dot, well inside its red circle: all red while the dot is
# free, crossed by the letters of a word lying on it.
board_dot_middle_rect() { board_rect $((DOT_LEFT[$1] + 5)) $((DOT_TOP[$1] + 5)) 15 15; }

board_dot_is_free()
{
    [ "$(x_count_other_pixels "$1" $(board_dot_middle_rect "$2") "$RED")" -eq 0 ]
}

board_dot_is_covered()
{
    [ "$(x_count_other_pixels "$1" $(board_dot_middle_rect "$2") "$RED")" -ge 3 ]
}

# Word n in the word column draws letters on the lime background there.
board_word_in_column()
{
    [ "$(x_count_other_pixels "$1" $(board_rect "$WORD_COLUMN_LEFT" $(($(board_word_top "$2") + 3)) 30 20) "$LIME")" -ge 10 ]
}

# Signatures of the whole drawn area of the board and of the attempt banner.
board_signature() { x_region_signature "$1" $(board_rect 0 0 680 445); }
banner_signature() { x_region_signature "$1" $(board_rect "$BANNER_LEFT" "$BANNER_TOP" 260 49); }

# The words in the column, every dot free.
board_expect_fresh()
{
    local shot=$1 n
    for n in 1 2 3 4 5; do
        board_word_in_column "$shot" "$n" || e2e_fail "word $n is not in the word column"
        board_dot_is_free "$shot" "$n" || e2e_fail "dot $n is not free"
    done
}

# box_open CAPTION: waits for the box with that caption (a notice box shares
# the board's title) and reads its copy text. Sets BOX_ID, BOX_MESSAGE and
# BOX_BUTTONS; fails when the copy text is not the seven parts of a box.
box_open()
{
    local caption=$1 divider=--------------------------- text lines n i
    BOX_ID=$(x_wait_window "$caption" 10 "$BOARD")
    text=$(x_copy_text "$BOX_ID")
    mapfile -t lines <<<"$text"
    n=${#lines[@]}
    if [ "$n" -lt 7 ] || [ "${lines[0]}" != "$divider" ] || [ "${lines[1]}" != "$caption" ] ||
        [ "${lines[2]}" != "$divider" ] || [ "${lines[n - 3]}" != "$divider" ] ||
        [ "${lines[n - 1]}" != "$divider" ]; then
        e2e_fail "the copy text of \"$caption\" is not a box's: $(printf '%q' "$text")"
    fi
    BOX_MESSAGE=${lines[3]}
    for ((i = 4; i < n - 3; i++)); do BOX_MESSAGE+=$'\n'${lines[i]}; done
    BOX_BUTTONS=${lines[n - 2]}
}

# box_expect CAPTION MESSAGE [BUTTONS]: the next box reads exactly so.
box_expect()
{
    box_open "$1"
    [ "$BOX_MESSAGE" = "$2" ] ||
        e2e_fail "box \"$1\" says $(printf '%q' "$BOX_MESSAGE"), expected $(printf '%q' "$2")"
    [ "$BOX_BUTTONS" = "${3:-OK   }" ] ||
        e2e_fail "box \"$1\" has the buttons $(printf '%q' "$BOX_BUTTONS")"
}

# box_close KEY...: answers the open box with keys and waits until it is gone.
box_close()
{
    x_wait_focus "$BOX_ID"
    x_key "$@"
    x_wait_window_gone "$BOX_ID"
}

# board_press_score_expect MESSAGE: SCORE, the information box, OK.
board_press_score_expect()
{
    board_press_score
    box_expect "Information" "$1"
    box_close Return
}

# The end of a game: the time notice, the score notice with MARK, and the
# question, which is left open (BOX_ID) for the caller to answer.
game_end_expect()
{
    local time_text='^Tu as mis : '$'\n''[0-9]+ heures  [0-9]+ minutes [0-9]+ secondes et [0-9]+ millisecondes !$'
    box_open "$BOARD_TITLE"
    [[ $BOX_MESSAGE =~ $time_text ]] || e2e_fail "the time notice says $(printf '%q' "$BOX_MESSAGE")"
    box_close Return
    box_expect "$BOARD_TITLE" "Fini ! Score final  : $1/20 !"
    box_close Return
    box_expect "Confirmation" "Recommencer ?" "Oui   Non   "
}

# All five words on their own dots, SCORE, and the boxes up to the question.
game_play_perfect()
{
    local n
    for n in 1 2 3 4 5; do board_drag_word "$n" "$n"; done
    board_press_score
    box_expect "Information" "Tout juste ! Bravo !"
    box_close Return
    game_end_expect 20
}
