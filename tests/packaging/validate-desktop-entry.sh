#!/usr/bin/env bash
# The desktop entry must pass desktop-file-validate without errors or warnings;
# hints (a second main category, for instance) are allowed.
set -euo pipefail
. "$(dirname "$0")/require-tools.sh"
require_tools desktop-file-validate

entry=$1
status=0
report=$(desktop-file-validate "$entry" 2>&1) || status=$?
[ -n "$report" ] && echo "$report"
if [ "$status" -ne 0 ] || grep -qE ': (error|warning): ' <<<"$report"; then
    echo "FAIL: $entry is not a valid desktop entry"
    exit 1
fi
echo "PASS: $entry"
