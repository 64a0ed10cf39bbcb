#!/usr/bin/env bash
# Runs a test program on a virtual X screen of its own, with Qt's X11 platform:
# for the tests that need what only a real X server does.
set -euo pipefail
E2E_NAME=$(basename "$1")
. "$(dirname "$0")/driver.sh"
e2e_require_tools
x_start
QT_QPA_PLATFORM=xcb "$@"
