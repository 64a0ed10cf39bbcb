#!/usr/bin/env bash
# The AppStream metainfo must validate offline without a remark, pedantic ones
# included.
set -euo pipefail
. "$(dirname "$0")/require-tools.sh"
require_tools appstreamcli

metainfo=$1
status=0
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || status=$?
echo "$report"
if [ "$status" -ne 0 ] || grep -qE '^[EWIP]: ' <<<"$report"; then
    echo "FAIL: $metainfo does not validate"
    exit 1
fi
echo "PASS: $metainfo"
