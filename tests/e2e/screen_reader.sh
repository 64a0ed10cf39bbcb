#!/usr/bin/env bash
# A game played by keyboard alone and heard through Orca, as a child who
# cannot see the screen plays it: what Orca says is written as text
# (orca_capture.py) and checked step by step. The board's task and keys when
# it opens; a word taken, placed, refused and put back; each box's message
# once; each new attempt's banner once its box has closed; the help window's
# rules when it opens; a whole game to "Tout juste ! Bravo !" and the final
# mark; "Premier essai" again after "Oui"; and No, after which the program
# ends with status 0. Runs on a session bus of its own, with the
# accessibility bus that a desktop session starts.
set -euo pipefail
E2E_NAME=screen_reader
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_on_own_session_bus "$@"
e2e_require_tools orca "$E2E_ACCESSIBILITY_LAUNCHER"
python=/usr/bin/python3 # Debian's, which has Orca and pyatspi
x_start
e2e_start_accessibility_bus
# Qt 6.4's bridge to the accessibility bus keeps a copy of each key event
# until the screen reader has answered, and never frees the copy of a key
# whose window closed meanwhile (the Enter that closes a box): under the
# sanitizers, the game's leaks are checked by the other tests.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi

# Orca's settings: its speech goes to the log, and it says nothing of the keys.
export OMBRELIS_SPEECH_LOG=$e2e_work/speech.log
: >"$OMBRELIS_SPEECH_LOG"
mkdir -p "$e2e_work/orca"
cat >"$e2e_work/orca/user-settings.conf" <<'JSON'
{"general": {"speechServerFactory": "orca_capture", "speechServerInfo": null,
             "enableSpeech": true, "enableKeyEcho": false},
 "profiles": {"default": {"profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
JSON
"$python" "$(dirname "$0")/orca_capture.py" -u "$e2e_work/orca" >"$e2e_work/orca.log" 2>&1 &
e2e_pids+=($!)

# heard TEXT: waits until Orca says the line TEXT, after what was heard
# before; the lines between are passed over.
heard_to=0
heard()
{
    local deadline=$((SECONDS + 15)) n
    while :; do
        n=$(tail -n +$((heard_to + 1)) "$OMBRELIS_SPEECH_LOG" | grep -n -x -F -m 1 -- "$1" | cut -d: -f1 || true)
        if [ -n "$n" ]; then
            heard_to=$((heard_to + n))
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] ||
            e2e_fail "Orca did not say \"$1\"; after what was checked it said: $(tail -n +$((heard_to + 1)) "$OMBRELIS_SPEECH_LOG")"
        sleep "$E2E_POLL"
    done
}

# box_heard_once MESSAGE NEXT: the box's message is heard, then NEXT (what
# follows the box's closing with Enter), and the message once only between.
box_heard_once()
{
    local from=$heard_to times
    heard "$1"
    x_key Return
    heard "$2"
    times=$(sed -n "$((from + 1)),${heard_to}p" "$OMBRELIS_SPEECH_LOG" | grep -c -x -F -- "$1" || true)
    [ "$times" -eq 1 ] || e2e_fail "Orca said \"$1\" $times times"
}

heard "Screen reader on."
board_start "$1"
heard "Ombrelis frame."
heard "Place les cinq mots sur les cinq points rouges du livre : chaque mot sur la partie du livre qu'il nomme. Avec la souris, fais glisser un mot sur un point rouge. Avec le clavier, tape le numéro d'un mot, de 1 à 5, puis le numéro d'un point rouge, de 1 à 5. Quand tous les mots sont placés, appuie sur SCORE."
heard "SCORE push button."

# The help window reads its rules, headings and paragraphs in order.
x_key a
heard "Ombrelis - Aide  frame." # the title ends with a blank
heard "Principe du jeu : Déposer les 5 mots sur les 5 points rouges correspondant à la bonne partie du livre et appuie sur le bouton SCORE. Tu as le droit à 4 essais. Remarques : On ne peut poser un mot que sur un point rouge. De plus il ne peut y avoir qu'un mot par point rouge. Barême : La note finale sur 20 est calculée ainsi : ( 5 - nombre d'essais avant la fin ) x nombre de réponses justes à la fin. Fin du jeu : Quand tu as fini les 4 essais ou si tu a toutes les réponses justes, la partie est terminée et le programme affiche alors ta note sur 20 et le temps que tu as mis. Essaie de battre tes amis en temps !"
x_activate "$BOARD"
heard "SCORE push button."

x_key 1
heard "notification Tranche : choisis un point rouge, de 1 à 5."
x_key 1
heard "notification Tranche est sur le point rouge 1."
x_key 2
heard "notification Page de présentation : choisis un point rouge, de 1 à 5."
x_key 1
heard "notification Le point rouge 1 est déjà pris."
x_key Escape
heard "notification Page de présentation reste à sa place."

# Three checks with one right: the slots keep their words.
x_key Return
heard "alert Information."
box_heard_once "1 réponse juste sur 5  !" "notification Deuxième essai."
x_key Return
box_heard_once "1 réponse juste sur 5  !" "notification Troisième essai."
x_key Return
box_heard_once "1 réponse juste sur 5  !" "notification Dernier essai."

words=("Tranche" "Page de présentation" "Première de couverture" "Dos" "Quatrième de couverture")
for n in 2 3 4 5; do
    x_key "$n"
    heard "notification ${words[n - 1]} : choisis un point rouge, de 1 à 5."
    x_key "$n"
    heard "notification ${words[n - 1]} est sur le point rouge $n."
done
x_key Return
box_heard_once "Tout juste ! Bravo !" "alert Ombrelis."
# The message's line break is read as a blank.
time_text='^Tu as mis :  [0-9]+ heures  [0-9]+ minutes [0-9]+ secondes et [0-9]+ millisecondes !$'
wait_until 10 grep -q -E "$time_text" "$OMBRELIS_SPEECH_LOG" ||
    e2e_fail "Orca did not say the time taken; it said: $(tail -n +$((heard_to + 1)) "$OMBRELIS_SPEECH_LOG")"
box_heard_once "$(grep -E "$time_text" "$OMBRELIS_SPEECH_LOG" | tail -n 1)" "alert Ombrelis."
box_heard_once "Fini ! Score final  : 5/20 !" "alert Confirmation."
heard "Recommencer ?"
x_key o
heard "notification Premier essai."

# A second game without a word placed, to the question, and No.
for banner in "Deuxième essai" "Troisième essai" "Dernier essai"; do
    x_key Return
    box_heard_once "0 réponse juste sur 5  !" "notification $banner."
done
x_key Return
box_heard_once "0 réponse juste sur 5  !" "alert Ombrelis."
x_key Return
heard "alert Ombrelis."
box_heard_once "Fini ! Score final  : 0/20 !" "alert Confirmation."
heard "Recommencer ?"
x_key n
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || e2e_fail "the program ended with status $APP_STATUS"
