#!/usr/bin/env bash
# Builds the Debian package from a configured, built tree and checks it as a
# distribution would: lintian, hardening-check, what it holds and depends on, its
# debug-symbols package; then starts the unpacked game on a virtual X display as
# a launcher would, and checks that its window is linked to the desktop entry.
#   check-package.sh BUILD_DIR VERSION APP_ID
# The package is written to a temporary folder, so a `make package` or another test
# run in the same tree is left alone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/require-tools.sh"

# Runs inside xvfb-run: start the game as a launcher does, wait for its window
# and read what links it to the desktop entry.
if [ "${1:-}" = --on-display ]; then
    game=$2
    entry=$3
    startup_id="ombrelis-check-$$_TIME0"
    # The real X display, whatever platform the calling environment asked Qt for.
    env -u QT_QPA_PLATFORM DESKTOP_STARTUP_ID="$startup_id" "$game" &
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
    window=$(xdotool search --onlyvisible --name '^Ombrelis$' | head -1)
    property() { xprop -id "$window" -notype "$1" | sed -n 's/^[^=]* = //p'; }
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    status=0
    [[ "$(property WM_CLASS)" == *", \"$wm_class\"" ]] ||
        { echo "FAIL: WM_CLASS $(property WM_CLASS) does not match StartupWMClass=$wm_class"; status=1; }
    [ "$(property _KDE_NET_WM_DESKTOP_FILE)" = "\"$(basename "$entry" .desktop)\"" ] ||
        { echo "FAIL: the window names the desktop file $(property _KDE_NET_WM_DESKTOP_FILE)"; status=1; }
    [ "$(property _NET_STARTUP_ID)" = "\"$startup_id\"" ] ||
        { echo "FAIL: the window's startup id is $(property _NET_STARTUP_ID), not $startup_id"; status=1; }
    kill "$pid"
    wait "$pid" || true
    exit "$status"
fi

build=$1
version=$2
app_id=$3
require_tools cpack dpkg dpkg-deb dpkg-shlibdeps appstreamcli xvfb-run xdotool xprop lintian \
    hardening-check readelf

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack could not build the package"
fi
arch=$(dpkg --print-architecture)
deb=$work/out/ombrelis_${version}_$arch.deb
dbgsym=$work/out/ombrelis-dbgsym_${version}_$arch.ddeb
for package in "$deb" "$dbgsym"; do
    [ -f "$package" ] || { ls "$work/out"; fail "no $(basename "$package")"; }
done

# Every error and warning fails, nothing is overridden; the pedantic and
# informational tags are shown (there are none today).
status=0
report=$(lintian --pedantic --info --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian finds fault with the package"

# Exactly these files, all under /usr: nothing else of the build leaks into the package.
dpkg-deb -x "$deb" "$work/root"
expected=$(
    echo ./usr/bin/ombrelis
    echo "./usr/share/applications/$app_id.desktop"
    echo ./usr/share/doc/ombrelis/changelog.gz
    echo ./usr/share/doc/ombrelis/copyright
    echo ./usr/share/man/man6/ombrelis.6.gz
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
game=$work/root/usr/bin/ombrelis
[ -x "$game" ] || fail "usr/bin/ombrelis is not executable"

# Debian's hardening, all of it. Two checks are left out, for reasons of their own:
# FORTIFY is in the build flags (checked below), but no call of the program has a
# buffer whose size the compiler knows, so hardening-check finds only unprotected
# functions (memcpy and the like, from inlined library code); and control-flow
# protection is not among Debian 12's build flags.
hardening-check --nofortify --nocfprotection "$game" ||
    fail "the program lacks some of Debian's hardening (make configure passes Debian's build flags)"
grep -q -- '-D_FORTIFY_SOURCE=2' "$build/CMakeCache.txt" || fail "the program is not built with FORTIFY"
[ -z "$(readelf -S "$game" | grep -E '\.(comment|debug_info|symtab)( |$)')" ] ||
    fail "the program still has its .comment, debug or symbol sections"

# The debug symbols: one file, found by the program's build id.
build_id=$(readelf -n "$game" | sed -n 's/.*Build ID: //p')
[ -n "$build_id" ] || fail "the program has no build id"
debug_files=$(dpkg-deb -c "$dbgsym" | awk '$1 !~ /^d/ { print $6 }')
[ "$debug_files" = "./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ] ||
    fail "the debug package holds $(printf '%q' "$debug_files"), not the program's symbols"
[ "$(dpkg-deb -f "$dbgsym" Depends)" = "ombrelis (= $version)" ] || fail "the debug package does not depend on the game"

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
    bash "$here/check-package.sh" --on-display "$game" "$work/root/usr/share/applications/$app_id.desktop" ||
    fail "the game as its desktop entry starts it"
echo "Size: $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "PASS: $(basename "$deb")"
