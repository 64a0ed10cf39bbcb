"""Plays the game the way a screen reader or switch access does: through the
desktop's accessibility bus (AT-SPI), with no pointer and no keyboard.

Reads the board, the help window and a box, presses the buttons through their
accessible actions, and checks that nothing reaches the game while a box is
open. Prints the trees it read. Exits non-zero with a message on failure."""

import sys
import time

import pyatspi
from gi.repository import GLib

WORDS = ["Tranche", "Page de présentation", "Première de couverture", "Dos",
         "Quatrième de couverture"]
DOTS = ["point rouge %d" % n for n in range(1, 6)]
HELP_STARTS = ["Principe du jeu :", "Déposer les 5 mots", "Remarques :", "On ne peut poser",
               "Barême :", "La note finale", "Fin du jeu :", "Quand tu as fini"]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets the bus deliver what it has (events, replies), for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, find, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        found = find()
        if found:
            return found
        time.sleep(0.05)
    fail("no " + what + " within %d s" % seconds)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def describe(node, depth=0):
    lines = ["  " * depth + "[%s] %r" % (node.getRoleName(), node.name)]
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            lines += describe(child, depth + 1)
    return lines


def the_game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Ombrelis":
            return app
    return None


def windows_of_role(game, role):
    children = (game.getChildAtIndex(i) for i in range(game.childCount))
    return [child for child in children if child is not None and child.getRoleName() == role]


def window(game, role, name):
    return next((child for child in windows_of_role(game, role) if child.name == name), None)


def named(node, role, name):
    for child in descendants(node):
        if child.getRoleName() == role and child.name == name:
            return child
    fail("no %s %r under %r" % (role, name, node.name))


def labels(node):
    return [child.name for child in descendants(node) if child.getRoleName() == "label"]


def press(node):
    """Presses through the accessible action; False when the node offers none."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return True
    return False


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def main():
    game = wait_for("game on the accessibility bus", the_game, 30)
    board = wait_for("board window", lambda: window(game, "frame", "Ombrelis"))
    print("The board:\n" + "\n".join(describe(board)))

    texts = labels(board)
    if texts != WORDS + ["Premier essai"]:
        fail("the board's labels read %r" % texts)
    for dot in DOTS:
        extents = named(board, "image", dot).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if (extents.width, extents.height) != (25, 25):
            fail("%s is %dx%d on the screen" % (dot, extents.width, extents.height))
    named(board, "image", "livre")
    score = named(board, "push button", "SCORE")
    help_button = named(board, "push button", "Aide")
    banner = named(board, "label", "Premier essai")

    banner_names = []
    pyatspi.Registry.registerEventListener(
        lambda event: banner_names.append(event.source.name),
        "object:property-change:accessible-name")

    # The help window, opened by its button's action, reads in reading order.
    if not press(help_button):
        fail("the help button offers no Press action")
    help_window = wait_for("help window", lambda: window(game, "frame", "Ombrelis - Aide "))
    print("The help window:\n" + "\n".join(describe(help_window)))
    texts = labels(help_window)
    if len(texts) != len(HELP_STARTS) or not all(t.startswith(s) for t, s in zip(texts, HELP_STARTS)):
        fail("the help window reads %r" % texts)

    # SCORE through its action: the box reads its count.
    if not press(score):
        fail("SCORE offers no Press action")
    box = wait_for("information box", lambda: window(game, "alert", "Information"))
    print("The box:\n" + "\n".join(describe(box)))
    if labels(box) != ["0 réponse juste sur 5  !"]:
        fail("the box reads %r" % labels(box))

    # While it is open, SCORE and Aide are out of reach: disabled, and a press
    # through whatever action is left opens no second box.
    if enabled(score) or enabled(help_button):
        fail("SCORE or Aide reads as enabled while the box is open")
    press(score)
    pump(0.5)
    if len(windows_of_role(game, "alert")) != 1:
        fail("pressing SCORE while the box is open opened another box")

    if not press(named(box, "push button", "OK")):
        fail("the box's OK offers no Press action")
    wait_for("banner \"Deuxième essai\"", lambda: banner.name == "Deuxième essai")
    wait_for("announcement of the new banner", lambda: "Deuxième essai" in banner_names)
    if not enabled(score):
        fail("SCORE stays disabled after the box")
    print("After the box, the banner reads %r" % banner.name)


if __name__ == "__main__":
    main()
