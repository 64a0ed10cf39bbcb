#!/usr/bin/env bash
# Builds the Debian package from a configured, built tree, unpacks it, checks what it
# holds and what it depends on, then starts the unpacked game on a virtual X display
# and waits until its window is mapped.
#   check-package.sh BUILD_DIR VERSION APP_ID
# The package is written to a temporary folder, so a `make package` or another test
# run in the same tree is left alone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/require-tools.sh"

# Runs inside xvfb-run: start the game and wait for its window.
if [ "${1:-}" = --on-display ]; then
    game=$2
    # The real X display, whatever platform the calling environment asked Qt for.
    env -u QT_QPA_PLATFORM "$game" &
    pid=$!
    deadline=$((SECONDS + 20))
    until xdotool search --onlyvisible --name '^Ombrelis$' >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            echo "FAIL: the game ended (status $status) before its window appeared"
            exit 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            kill "$pid"
            echo "FAIL: no mapped window named 'Ombrelis' within 20 s"
            exit 1
        fi
        sleep 0.1
    done
    echo "the window 'Ombrelis' is mapped"
    kill "$pid"
    wait "$pid" || true
    exit 0
fi

build=$1
version=$2
app_id=$3
require_tools cpack dpkg dpkg-deb dpkg-shlibdeps appstreamcli xvfb-run xdotool

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not build the package"
fi
deb=$work/out/ombrelis_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$work/out"; fail "no $(basename "$deb")"; }

# Exactly these files, all under /usr: nothing else of the build leaks into the package.
dpkg-deb -x "$deb" "$work/root"
expected=$(
    echo ./usr/bin/ombrelis
    echo "./usr/share/applications/$app_id.desktop"
    for size in 16 22 24 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    done
    echo "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    echo "./usr/share/metainfo/$app_id.metainfo.xml"
)
actual=$(cd "$work/root" && find . ! -type d | LC_ALL=C sort)
if [ "$actual" != "$(LC_ALL=C sort <<<"$expected")" ]; then
    diff <(LC_ALL=C sort <<<"$expected") <(echo "$actual") || true
    fail "the package does not hold exactly the expected files"
fi
[ -x "$work/root/usr/bin/ombrelis" ] || fail "usr/bin/ombrelis is not executable"

# Software centres read the metainfo together with the desktop entry it launches.
report=$(appstreamcli validate-tree --no-net --no-color "$work/root" 2>&1) || true
if ! grep -q 'Validation was successful' <<<"$report" || grep -qE '^ *[EW]: ' <<<"$report"; then
    echo "$report"
    fail "the installed metainfo and desktop entry do not validate together"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ombrelis ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version is '$(field Version)'"
depends=$(field Depends)
echo "Depends: $depends"
grep -qE '(^|, )libqt6widgets6( |,|$)' <<<"$depends" || fail "no computed Qt 6 dependency"
grep -qE '(^|, )fonts-comic-neue( |,|$)' <<<"$depends" || fail "fonts-comic-neue is not a dependency"

runtime=$work/xdg
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s '-screen 0 1024x768x24' \
    bash "$here/check-package.sh" --on-display "$work/root/usr/bin/ombrelis"
echo "PASS: $(basename "$deb")"
