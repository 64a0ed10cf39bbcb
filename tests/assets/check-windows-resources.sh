#!/usr/bin/env bash
# The Windows program file's resources compile with the MinGW resource
# compiler and carry the icon, the version record and the manifest.
# Usage: check-windows-resources.sh ASSETS_WINDOWS_DIR
set -euo pipefail
windres=i686-w64-mingw32-windres
if ! command -v "$windres" >/dev/null 2>&1; then
    echo "FAILED: $windres is not installed: scripts/install-deps must install binutils-mingw-w64-i686"
    exit 1
fi
# The resource script names no Windows header, so the host's C preprocessor
# serves where the MinGW compiler is not installed.
preprocessor=()
command -v i686-w64-mingw32-gcc >/dev/null 2>&1 || preprocessor=(--preprocessor=cpp)

cd "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$windres" "${preprocessor[@]}" -i ombrelis.rc -O coff -o "$work/ombrelis.o"
"$windres" "${preprocessor[@]}" -i ombrelis.rc -O res -o "$work/ombrelis.res"
"$windres" -i "$work/ombrelis.res" -O rc -o "$work/decompiled.rc"

failed=0
expect() {
    if ! grep -qF -- "$1" "$work/decompiled.rc"; then
        echo "FAIL: the compiled resources lack: $1"
        failed=1
    fi
}
expect '"MAINICON" 14 /* RT_GROUP_ICON */'
expect '"\040\040\020\000", 1, 4,' # one 32 × 32 image in 16 colours, 4 bits a pixel
expect 'FILEVERSION 2, 0, 0, 0'
expect 'PRODUCTVERSION 2, 0, 0, 0'
expect 'FILEOS 0x4'
expect 'FILETYPE 0x1'
expect 'BLOCK "040C04E4"'
expect 'VALUE "FileVersion", "2.0.0.0"'
expect 'VALUE "ProductVersion", "1.0.0.0"'
for empty in FileDescription InternalName LegalTrademarks OriginalFilename ProductName Comments; do
    expect "VALUE \"$empty\", \"\""
done
expect 'VALUE "CompanyName", "'
expect 'VALUE "LegalCopyright", "'
expect 'VALUE "Translation", 0x40c, 1252'
expect '24 /* RT_MANIFEST */'
# FILEFLAGS 0 is not written back out; the manifest comes back as bytes.
grep -q 'FILEFLAGS 0x[1-9a-f]' "$work/decompiled.rc" && { echo "FAIL: version flags are set"; failed=1; }
manifest() { strings "$work/ombrelis.o" | grep -q "$1" || { echo "FAIL: the manifest $2"; failed=1; }; }
manifest 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "does not ask for the common controls 6.0.0.0"
manifest '<dpiAwareness[^>]*>PerMonitorV2<' "does not say the program draws at each monitor's scale"
# A 64-bit program that names the 32-bit processor is refused by Windows.
if strings "$work/ombrelis.o" | grep -q 'processorArchitecture="x86"'; then
    echo 'FAIL: the manifest names the 32-bit processor (x86)'
    failed=1
fi
[ "$failed" -eq 0 ] && echo "PASS: icon, version record and manifest"
exit "$failed"
