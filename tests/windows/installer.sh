#!/usr/bin/env bash
# The installer as a school deploys it, under Wine: a silent install for every
# user (the program in Program Files, its Start menu entry, its entry in Apps &
# features with its icon, version and publisher); the installed program starts
# and shows the board; a newer installer replaces the installed version; the
# silent removal leaves no file and no key behind.
# Usage: installer.sh MSI WXS FILES (the installer, the source it was made
# from, and the folder of the files it carries)
set -euo pipefail
E2E_NAME=windows_installer
. "$(dirname "$0")/../e2e/driver.sh"
. "$(dirname "$0")/../e2e/board.sh"
e2e_require_tools "$E2E_WM" wixl msiinfo
msi=$(realpath "$1") wxs=$(realpath "$2") files=$(realpath "$3")
version=$(sed -n 's/.*<Product .*Version="\([0-9.]*\)".*/\1/p' "$wxs")
[ -n "$version" ] || e2e_fail "no product version in $wxs"

x_start --wm
wine_session_prefix
wine_run() { "${e2e_wine[@]}" "$@" </dev/null; }
program_dir="$e2e_wine_prefix/drive_c/Program Files/Ombrelis"
# Windows puts the Start menu entry of a per-machine install (ALLUSERS=1) into
# every user's Start menu; Wine's installer puts it into the installing user's.
start_menus=("$e2e_wine_prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
             "$e2e_wine_prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
shortcuts() { ls "${start_menus[@]/%//Ombrelis.lnk}" 2>/dev/null || true; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The entries of Apps & features named Ombrelis, one "version|publisher" a line.
installed_entries()
{
    local key
    for key in $(wine_run reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -i '^HKEY'); do
        wine_run reg query "$key" 2>/dev/null | tr -d '\r' | awk -F '    ' '
            $2 == "DisplayName" { name = $4 } $2 == "DisplayVersion" { version = $4 }
            $2 == "Publisher" { publisher = $4 }
            END { if (name == "Ombrelis") print version "|" publisher }'
    done
}

# The icon that Apps & features shows for the installed product: the
# installer keeps a copy of it and registers the copy with the product.
installed_icon()
{
    local icon
    icon=$(wine_run reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' |
        awk -F '    ' '/^HKEY/ { name = ""; icon = "" } $2 == "ProductName" { name = $4 }
                         $2 == "ProductIcon" { icon = $4 } name == "Ombrelis" && icon != "" { print icon; exit }')
    [ -n "$icon" ] && [ -s "$(wine_run winepath -u "$icon" | tr -d '\r')" ]
}

[ "$(msiinfo export "$msi" Property | awk '$1 == "ALLUSERS" { print $2 }' | tr -d '\r')" = 1 ] ||
    e2e_fail "the installer does not install for every user (ALLUSERS=1)"
wine_run msiexec /i "$(wine_run winepath -w "$msi" | tr -d '\r')" /qn ||
    e2e_fail "the silent install failed"
[ -f "$program_dir/Ombrelis.exe" ] || e2e_fail "no Ombrelis.exe in Program Files"
[ -f "$program_dir/COPYING.txt" ] && [ -f "$program_dir/Comic-Neue-licence.txt" ] ||
    e2e_fail "the licences are not installed beside the program"
[ -n "$(shortcuts)" ] || e2e_fail "no Start menu entry"
entries=$(installed_entries)
[ "$entries" = "$version|Les auteurs d'Ombrelis" ] ||
    e2e_fail "Apps & features lists $(printf '%q' "$entries"), expected version $version and its publisher"
installed_icon || e2e_fail "Apps & features has no icon for Ombrelis"

# The installed program, started as the Start menu starts it.
E2E_LAYOUT=$(dirname "$msi")/board-layout.sh board_start "$program_dir/Ombrelis.exe"
x_activate "$BOARD"
x_key alt+F4
app_wait_exit 10
[ "$APP_STATUS" -eq 0 ] || e2e_fail "the installed program ended with status $APP_STATUS"

# A newer installer, of the same upgrade code, takes the older one's place.
newer_version=${version%.*}.$((${version##*.} + 1))
sed "s/Version=\"$version\"/Version=\"$newer_version\"/" "$wxs" >"$e2e_work/newer.wxs"
(cd "$files" && wixl --arch x64 -o "$e2e_work/newer.msi" "$e2e_work/newer.wxs" >/dev/null) ||
    e2e_fail "wixl cannot make the newer installer"
wine_run msiexec /i "$(wine_run winepath -w "$e2e_work/newer.msi" | tr -d '\r')" /qn ||
    e2e_fail "the newer installer failed"
entries=$(installed_entries)
[ "$entries" = "$newer_version|Les auteurs d'Ombrelis" ] ||
    e2e_fail "after the upgrade Apps & features lists $(printf '%q' "$entries"), expected $newer_version alone"

wine_run msiexec /x "$(wine_run winepath -w "$e2e_work/newer.msi" | tr -d '\r')" /qn ||
    e2e_fail "the silent removal failed"
[ ! -e "$program_dir" ] || e2e_fail "the removal left $(find "$program_dir" | tr '\n' ' ')"
[ -z "$(shortcuts)" ] || e2e_fail "the removal left the Start menu entry"
[ -z "$(installed_entries)" ] || e2e_fail "the removal left the entry in Apps & features"
if wine_run reg query 'HKLM\Software\Ombrelis' >/dev/null 2>&1; then
    e2e_fail "the removal left the key HKLM\\Software\\Ombrelis"
fi
echo "PASS: installed, started, upgraded and removed"
