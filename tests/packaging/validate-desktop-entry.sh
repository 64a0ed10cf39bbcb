#!/usr/bin/env bash
# The desktop entry must pass desktop-file-validate without a remark: no error,
# no warning, and no hint either (a second main category would show the game
# twice in some menus).
set -euo pipefail
. "$(dirname "$0")/require-tools.sh"
require_tools desktop-file-validate

entry=$1
status=0
report=$(desktop-file-validate "$entry" 2>&1) || status=$?
[ -n "$report" ] && echo "$report"
if [ "$status" -ne 0 ] || [ -n "$report" ]; then
    echo "FAIL: $entry is not a valid desktop entry"
    exit 1
fi
echo "PASS: $entry"
