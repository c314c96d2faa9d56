#!/usr/bin/env bash
# Tries zel-setup-x64.exe under Wine as a user would, in a fresh Wine prefix of its
# own, with an X display (Xvfb) for the notebook's window: a silent install for the
# current user, the files, Start menu entry and registry keys; a .zel with spaces
# and a Japanese name opened through the shell (wine start) starts the notebook on
# it, and opened again a second one; setup refuses to replace a running notebook;
# an upgrade keeps %APPDATA%\zel; a silent uninstall removes the program and its
# keys and leaves the data; then the same for all users (Program Files, HKLM) with
# .jwc files.
# Usage: scripts/windows/setup-check.sh BUILD_DIR [PICTURES_DIR]
# With PICTURES_DIR, the notebook's window opened on the .zel is saved there.
# Ends with one summary line; exits non-zero when a check failed.
set -uo pipefail
build=$(cd "$1" && pwd)
pictures=${2:-}
setup=$build/zel-setup-x64.exe
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# Nothing of the test suite's set-up: the program finds its Qt beside itself.
unset WINEPATH DISPLAY $(env | sed -n 's/^\(WINEQT_[A-Z_]*\)=.*/\1/p')
export WINEPREFIX=$build/setup-prefix WINEDEBUG=-all WINEARCH=win64
# No menu entries or file types of this Wine prefix on the host's desktop.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

passed=0 failed=0
pass() { passed=$((passed + 1)); echo "ok:   $1"; }
fail() { failed=$((failed + 1)); echo "FAIL: $1"; }
check() { local what=$1; shift; if "$@" >/dev/null 2>&1; then pass "$what"; else fail "$what"; fi; }

# A setup that waits on a question nobody answers ends in a failed check, not a hang.
# Wine waits for setup itself; wineserver -w for every program of the prefix.
run_setup() { timeout 300 "$wine" "$setup" "$@" >/dev/null 2>&1; }
wait_wine() { timeout 120 "$wineserver" -w || "$wineserver" -k; }
# An install looked at once every program it started has ended: a shortcut or the
# uninstaller may still be on its way when setup's own process is gone.
install_with() { run_setup "$@"; local status=$?; wait_wine; return $status; }

xvfb_pid=
finish() {
  "$wineserver" -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap finish EXIT

[ -f "$setup" ] || { echo "Setup check: no $setup"; exit 1; }
"$wineserver" -k 2>/dev/null
rm -rf "$WINEPREFIX"
"$wine" wineboot -i >/dev/null 2>&1
wait_wine

# A display of our own for the notebook's window.
for n in $(seq 90 140); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$n
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done

# Windows' folders of this prefix, as Wine names them and as this machine does.
winvar() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
local_win=$(winvar LOCALAPPDATA)
appdata_win=$(winvar APPDATA)
programs_win=$(winvar ProgramW6432)
public_win=$(winvar ProgramData)
profile_win=$(winvar USERPROFILE)
appdata=$(unix "$appdata_win")
start_menu=$(unix "$appdata_win\\Microsoft\\Windows\\Start Menu\\Programs")
common_start_menu=$(unix "$public_win\\Microsoft\\Windows\\Start Menu\\Programs")

reg_value() { # key [value]: the data of a value, or of the key's default
  local key=$1 args=(/ve)
  [ $# -gt 1 ] && args=(/v "$2")
  "$wine" reg query "$key" "${args[@]}" 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *\(([^)]*)\|[^ ].*[^ ]\) \{4\}REG_[A-Z_]* \{4\}\(.*\)$/\2/p' | head -1
}
reg_absent() { ! "$wine" reg query "$1" >/dev/null 2>&1; }
equals() { [ "$1" = "$2" ] || { echo "      expected [$2], got [$1]"; return 1; }; }
tree_sum() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum) 2>/dev/null; }

# The files, entries and keys of an install in folder $1 (Windows) under root $2.
check_install() {
  local dir_win=$1 root=$2 menu=$3 kind=$4 dir
  dir=$(unix "$dir_win")
  local missing=() file
  for file in zel.exe Qt6Core.dll platforms/qwindows.dll uninstall-zel.exe README.txt; do
    [ -f "$dir/$file" ] || missing+=("$file")
  done
  # The files missing are named, so that a failure says which.
  check "$kind: zel.exe, Qt and the uninstaller in $dir_win${missing:+ (missing: ${missing[*]})}" \
    test ${#missing[@]} -eq 0
  check "$kind: Start menu entry ゼルコラ" test -f "$menu/ゼルコラ.lnk"
  check "$kind: .zel names the ProgID" equals "$(reg_value "$root\\Software\\Classes\\.zel")" zel.datafile
  check "$kind: open command quotes the program and the file" \
    equals "$(reg_value "$root\\Software\\Classes\\zel.datafile\\shell\\open\\command")" "\"$dir_win\\zel.exe\" \"%1\""
  check "$kind: icon of the data files" \
    equals "$(reg_value "$root\\Software\\Classes\\zel.datafile\\DefaultIcon")" "$dir_win\\zel.exe,0"
  local key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\zel"
  check "$kind: uninstall entry's version" \
    equals "$(reg_value "$key" DisplayVersion)" "$(sed -n 's/^project(zel VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
  check "$kind: uninstall entry's publisher and icon" \
    test -n "$(reg_value "$key" Publisher)" -a "$(reg_value "$key" DisplayIcon)" = "$dir_win\\zel.exe,0"
  check "$kind: uninstall entry's size" test "$(( $(reg_value "$key" EstimatedSize) ))" -gt 1000
  check "$kind: uninstall entry runs the uninstaller" \
    equals "$(reg_value "$key" UninstallString)" "\"$dir_win\\uninstall-zel.exe\""
  for ext in .csv .txt; do
    check "$kind: $ext left to other programs" test "$(reg_value "$root\\Software\\Classes\\$ext")" != zel.datafile
  done
}

check_uninstalled() {
  local dir_win=$1 root=$2 menu=$3 kind=$4
  check "$kind: the program's folder is gone" test ! -e "$(unix "$dir_win")"
  check "$kind: the Start menu entry is gone" test ! -e "$menu/ゼルコラ.lnk"
  check "$kind: the ProgID is gone" reg_absent "$root\\Software\\Classes\\zel.datafile"
  check "$kind: .zel is no longer the notebook's" test "$(reg_value "$root\\Software\\Classes\\.zel")" != zel.datafile
  check "$kind: the uninstall entry is gone" \
    reg_absent "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\zel"
}

here=$(cd "$(dirname "$0")/../.." && pwd)

# --- For the current user, without administrator rights -----------------------
user_dir_win="$local_win\\Programs\\zel"
check "per-user: silent install succeeds" install_with /S /CURRENTUSER
check_install "$user_dir_win" HKCU "$start_menu" per-user
check "per-user: nothing for all users" reg_absent "HKLM\\Software\\Classes\\zel.datafile"
check "per-user: .jwc not taken unless asked" test "$(reg_value 'HKCU\Software\Classes\.jwc')" != zel.datafile

# A data file with spaces and Japanese in its name, today's day in it (CP932, CR LF).
data_win="$profile_win\\Documents\\奉仕 記録 2026年.zel"
data=$(unix "$data_win")
mkdir -p "$(dirname "$data")"
# Hours, minutes, books, brochures, magazines, return visits.
printf '%s,2,30,3,1,5,2,%s\r\n' "$(date +%Y,%-m,%-d)" "$(date +%Y%m%d)" > "$data"
data_sum=$(sha256sum < "$data")

# Started on the data file by "$@" (in the background): its window appears named
# after the file, the files go to %APPDATA%\zel, setup will not replace it while it
# runs, started again a second notebook shows the file, and F6 ends both with the
# file named in the settings.
open_data_file() {
  local kind=$1 dir_win=$2 window=; shift 2
  rm -f "$appdata/zel/zel設定.ini"
  "$@" >/dev/null 2>&1 &
  for _ in $(seq 120); do
    window=$(xdotool search --name "2026年\\.zel" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.5
  done
  check "$kind: the notebook's window appears" test -n "$window"
  if [ -z "$window" ]; then
    "$wineserver" -k # whatever it shows instead, it would hold every later wait
    return
  fi
  check "$kind: its window names the data file" equals "$(xdotool getwindowname "$window")" "$data_win"
  sleep 2 # the first paint
  if [ -n "$pictures" ]; then
    mkdir -p "$pictures"
    import -window "$window" "$pictures/windows_opened_by_shell.png" 2>/dev/null
  fi
  check "$kind: the notebook keeps its settings in %APPDATA%\\zel" test -f "$appdata/zel/zel設定.ini"
  check "$kind: and nothing beside zel.exe" test ! -e "$(unix "$dir_win")/zel設定.ini"
  # Setup over a running notebook asks to close it; silent, it gives up.
  run_setup /S "${install_kind[@]}"
  check "$kind: setup refuses while the notebook runs (exit 2)" test $? -eq 2
  check "$kind: and leaves the program in place" test -f "$(unix "$dir_win")/zel.exe"
  # Opened again while it runs, as a second double-click does: a second notebook on
  # the same file, which its commit lock keeps safe; both end on F6.
  "$@" >/dev/null 2>&1 &
  local windows=
  for _ in $(seq 120); do
    windows=$(xdotool search --name "2026年\\.zel" 2>/dev/null | sort -u)
    [ "$(echo "$windows" | grep -c .)" -ge 2 ] && break
    sleep 0.5
  done
  check "$kind: opened again, a second notebook shows the file" test "$(echo "$windows" | grep -c .)" -eq 2
  sleep 2 # the second's first paint
  # F6 is 終了: the day is saved and the settings name the data file. The newer
  # window first: without a window manager Wine gives keys to the newest.
  for w in $(echo "$windows" | grep -vx "$window") $window; do
    timeout 10 xdotool windowfocus --sync "$w" 2>/dev/null; xdotool key F6 2>/dev/null
    for _ in $(seq 40); do xdotool getwindowname "$w" >/dev/null 2>&1 || break; sleep 0.5; done
  done
  check "$kind: the notebooks ended on F6" test -z "$(xdotool search --name '2026年\.zel' 2>/dev/null)"
  wait_wine
  check "$kind: its settings name the .zel it was opened on" \
    equals "$(iconv -f CP932 -t UTF-8 "$appdata/zel/zel設定.ini" | tr -d '\r' | sed -n 's/^s201=//p')" "$data_win"
  check "$kind: the data file is as it was (nothing changed)" equals "$(sha256sum < "$data")" "$data_sum"
}

# Wine 8's shell reads file types from HKLM only, not HKCU\Software\Classes as
# Windows does: the registered command (checked above) is run as the shell runs it.
install_kind=(/CURRENTUSER)
open_data_file "per-user, the registered command" "$user_dir_win" \
  "$wine" "$(unix "$user_dir_win")/zel.exe" "$data_win"

# An upgrade keeps the user's files, whatever they hold.
mkdir -p "$appdata/zel/backups"
printf 'kept\r\n' > "$appdata/zel/backups/marker.zel"
data_before=$(tree_sum "$appdata/zel")
check "per-user: installing again (upgrade) succeeds" install_with /S /CURRENTUSER
check "per-user: the upgrade kept %APPDATA%\\zel" equals "$(tree_sum "$appdata/zel")" "$data_before"
check_install "$user_dir_win" HKCU "$start_menu" "per-user upgrade"

"$wine" "$(unix "$user_dir_win")/uninstall-zel.exe" /S >/dev/null 2>&1
wait_wine
check_uninstalled "$user_dir_win" HKCU "$start_menu" "per-user uninstall"
check "per-user uninstall: %APPDATA%\\zel is left as it was" equals "$(tree_sum "$appdata/zel")" "$data_before"
check "per-user uninstall: the data file is left" equals "$(sha256sum < "$data")" "$data_sum"

# --- For all users (Program Files, HKLM), .jwc asked for ----------------------
all_dir_win="$programs_win\\zel"
if install_with /S /ALLUSERS /JWC; then
  pass "all users: silent install succeeds"
  check_install "$all_dir_win" HKLM "$common_start_menu" "all users"
  check "all users: .jwc opens with the notebook" equals "$(reg_value 'HKLM\Software\Classes\.jwc')" zel.datafile
  check "all users: nothing for the current user" reg_absent "HKCU\\Software\\Classes\\zel.datafile"
  # Opened as Explorer opens it: through the shell and the registered command.
  install_kind=(/ALLUSERS)
  open_data_file "all users, wine start" "$all_dir_win" "$wine" start "$data_win"
  data_before=$(tree_sum "$appdata/zel")
  "$wine" "$(unix "$all_dir_win")/uninstall-zel.exe" /S >/dev/null 2>&1
  wait_wine
  check_uninstalled "$all_dir_win" HKLM "$common_start_menu" "all-users uninstall"
  check "all-users uninstall: .jwc is no longer the notebook's" \
    test "$(reg_value 'HKLM\Software\Classes\.jwc')" != zel.datafile
  check "all-users uninstall: %APPDATA%\\zel is left as it was" equals "$(tree_sum "$appdata/zel")" "$data_before"
else
  fail "all users: silent install succeeds (exit $?)"
fi

echo "Setup check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
