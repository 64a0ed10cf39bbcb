#!/usr/bin/env bash
# The game read and played through the desktop's accessibility bus, as a
# screen reader or switch access does (accessibility.py says what is checked).
# Runs on a session bus of its own, with the accessibility bus and registry
# that a desktop session starts.
set -euo pipefail
if [ -z "${OMBRELIS_E2E_OWN_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null 2>&1 || { echo "skipped: no dbus-run-session" >&2; exit 77; }
    OMBRELIS_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
E2E_NAME=accessibility
. "$(dirname "$0")/driver.sh"
. "$(dirname "$0")/board.sh"
e2e_require_tools
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # Debian's, which has the pyatspi bindings
if [ ! -x "$launcher" ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
    e2e_log "skipped: the accessibility bus or pyatspi is missing (scripts/install-deps installs them)"
    exit 77
fi
x_start

"$launcher" --launch-immediately >"$e2e_work/a11y-bus.log" 2>&1 &
e2e_pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
board_start "$1"

"$python" "$(dirname "$0")/accessibility.py" || e2e_fail "the game as assistive technology reads it"
