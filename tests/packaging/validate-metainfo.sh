#!/usr/bin/env bash
# The AppStream metainfo must validate offline with at most info-level hints.
set -euo pipefail
. "$(dirname "$0")/require-tools.sh"
require_tools appstreamcli

metainfo=$1
status=0
report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || status=$?
echo "$report"
if [ "$status" -ne 0 ] || grep -qE '^[EW]: ' <<<"$report"; then
    echo "FAIL: $metainfo does not validate"
    exit 1
fi
echo "PASS: $metainfo"
