#!/usr/bin/env bash
# The game read and played through the desktop's accessibility bus, as a
# screen reader or switch access does (accessibility.py says what is checked).
# Runs on a session bus of its own, with the accessibility bus and registry
# that a desktop session starts.
set -euo pipefail
E2E_NAME=accessibility
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_on_own_session_bus "$@"
e2e_require_tools
python=/usr/bin/python3 # Debian's, which has the pyatspi bindings
if [ ! -x "$E2E_ACCESSIBILITY_LAUNCHER" ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    e2e_fail "the accessibility bus or pyatspi is missing: scripts/install-deps must install them"
fi
x_start
e2e_start_accessibility_bus
board_start "$1"

"$python" "$(dirname "$0")/accessibility.py" || e2e_fail "the game as assistive technology reads it"
