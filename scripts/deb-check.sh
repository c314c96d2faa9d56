#!/usr/bin/env bash
# Builds the Debian package and checks it: its control fields and files, no
# maintainer scripts, lintian, and, unpacked into a throwaway root with the
# databases the triggers would build there, that a .zel file is the notebook's
# type and opens with it. Ends with one summary line.
#   --system  also installs it here with apt, starts it and purges it again
#             (root only; changes the system, so only when asked)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEL_BUILD_DIR:-$here/build}
system=no
[ "${1:-}" = "--system" ] && system=yes
app=org.zel.notebook
type=application/x-zel

. "$here/scripts/packages.sh"
# mimetype (libfile-mimeinfo-perl) is what xdg-mime asks outside a desktop;
# gio is what GNOME's file manager asks.
ensure_packages dpkg-dev file lintian xdg-utils libfile-mimeinfo-perl libglib2.0-bin \
                shared-mime-info desktop-file-utils

fail() {
  echo "deb check: FAILED: $*" >&2
  exit 1
}
tmp=$(mktemp -d)
purge_at_exit=no
at_exit() {
  if [ "$purge_at_exit" = yes ]; then
    apt-get purge -y -o DPkg::Lock::Timeout=300 zel >/dev/null 2>&1 || echo "could not purge zel" >&2
  fi
  rm -rf "$tmp"
}
trap at_exit EXIT

rm -f "$build"/zel_*.deb
if ! "$here/scripts/deb.sh" >"$tmp/deb.log" 2>&1; then
  cat "$tmp/deb.log" >&2
  fail "the package was not built"
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$build/zel_${version}_${arch}.deb
[ -n "$version" ] && [ -f "$deb" ] || fail "no zel_${version}_${arch}.deb in $build: $(ls "$build"/*.deb 2>&1)"
name=$(basename "$deb")

# Control fields: the name, the project's version, and what it needs at run time.
for field in Package:zel "Version:$version" "Architecture:$arch"; do
  got=$(dpkg-deb -f "$deb" "${field%%:*}")
  [ "$got" = "${field#*:}" ] || fail "${field%%:*} is '$got', not '${field#*:}'"
done
depends=$(dpkg-deb -f "$deb" Depends)
for need in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-ipafont; do
  [[ ", $depends," =~ ,\ $need[\ ,] ]] || fail "Depends lacks $need: $depends"
done
# Every one a package apt knows (simulated: no lock, no change).
apt-get install -s -o Debug::NoLocking=1 "$deb" >"$tmp/apt-s.log" 2>&1 \
  || { cat "$tmp/apt-s.log" >&2; fail "apt cannot install it: its dependencies (above)"; }

# No maintainer scripts: the other packages' triggers do the work.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control members are: $control"

# Exactly these files, owned by root: a cache built at packing time would be
# another package's file.
expected=(
  ./usr/bin/zel
  ./usr/share/applications/$app.desktop
  ./usr/share/doc/zel/changelog.gz
  ./usr/share/doc/zel/copyright
  ./usr/share/man/man1/zel.1.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
expected+=(./usr/share/metainfo/$app.metainfo.xml ./usr/share/mime/packages/$app.xml)
dpkg-deb -c "$deb" >"$tmp/contents"
awk '$1 !~ /^d/ {print $6}' "$tmp/contents" | sort >"$tmp/listed"
printf '%s\n' "${expected[@]}" | sort >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/listed" >&2 || fail "dpkg-deb -c lists other files than expected (above)"
awk '$2 != "root/root" {print}' "$tmp/contents" | grep . >&2 && fail "files not owned by root (above)"
grep -q '^-rwxr-xr-x .* \./usr/bin/zel$' "$tmp/contents" || fail "usr/bin/zel is not an executable"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
zcat "$root/usr/share/doc/zel/changelog.gz" >"$tmp/changelog"
logged=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, the package $version"

# lintian: errors fail; warnings are named in the summary.
lintian --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>"$tmp/lintian.err" \
  || { cat "$tmp/lintian" "$tmp/lintian.err" >&2; fail "lintian found errors"; }
cat "$tmp/lintian"
errors=$(grep -c '^E: ' "$tmp/lintian" || true)
warning_tags=$(awk '/^W: / {print $3}' "$tmp/lintian" | sort -u | tr '\n' ' ')
warnings=$(grep -c '^W: ' "$tmp/lintian" || true)
[ "$errors" -eq 0 ] || fail "lintian found $errors errors"

# A desktop of nothing but the unpacked package: no other data, no user's choices.
mkdir -p "$tmp/home" "$tmp/xdg" "$tmp/files"
desktop_env=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION
             -u GNOME_DESKTOP_SESSION_ID -u XDG_DATA_HOME -u XDG_CONFIG_HOME
             HOME="$tmp/home" XDG_DATA_DIRS="$root/usr/share" XDG_CONFIG_DIRS="$tmp/xdg"
             PATH="$root/usr/bin:$PATH" LC_ALL=C.UTF-8)
zel_file="$tmp/files/2024年 奉仕.zel"
cp "$here/tests/golden/data_file_mixed.zel" "$zel_file"
printf 'a note\n' >"$tmp/files/note.txt"
filetype() { "${desktop_env[@]}" xdg-mime query filetype "$1"; }

# Without the databases the type is unknown: what the triggers are there for.
before=$("${desktop_env[@]}" gio info -a standard::content-type "$zel_file" 2>&1 || true)
[[ "$before" != *"$type"* ]] || fail "a .zel is $type before the MIME database is built: the check shows nothing"

"${desktop_env[@]}" update-mime-database "$root/usr/share/mime"
"${desktop_env[@]}" update-desktop-database "$root/usr/share/applications"
got=$(filetype "$zel_file")
[ "$got" = "$type" ] || fail "xdg-mime: a .zel is '$got', not $type"
got=$(filetype "$tmp/files/note.txt")
[ "$got" = text/plain ] || fail "xdg-mime: a .txt is '$got', not text/plain"
got=$("${desktop_env[@]}" xdg-mime query default "$type")
[ "$got" = "$app.desktop" ] || fail "xdg-mime: $type opens with '$got', not $app.desktop"
got=$("${desktop_env[@]}" gio info -a standard::content-type "$zel_file" | sed -n 's/^ *standard::content-type: //p')
[ "$got" = "$type" ] || fail "gio: a .zel is '$got', not $type"
got=$("${desktop_env[@]}" gio mime "$type" | sed -n '1s/.*: //p')
[ "$got" = "$app.desktop" ] || fail "gio: $type opens with '$got', not $app.desktop"

installed=""
if [ "$system" = yes ]; then
  [ "$(id -u)" -eq 0 ] || fail "--system needs root"
  dpkg-query -W -f='${Status}' zel 2>/dev/null | grep -q ' installed$' \
    && fail "zel is installed already: leaving it alone"
  ! grep -q "$type" /usr/share/mime/globs2 2>/dev/null \
    || fail "the system knows $type already: its install would show nothing"
  # The system's own desktop folders, without the user's choices.
  system_env=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION
              -u GNOME_DESKTOP_SESSION_ID -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_DATA_DIRS
              HOME="$tmp/home" XDG_CONFIG_DIRS="$tmp/xdg" LC_ALL=C.UTF-8)
  purge_at_exit=yes
  DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=300 "$deb" >"$tmp/apt.log" 2>&1 \
    || { cat "$tmp/apt.log" >&2; fail "apt-get install ./$name failed"; }
  got=$("${system_env[@]}" xdg-mime query filetype "$zel_file")
  [ "$got" = "$type" ] || fail "installed: a .zel is '$got', not $type"
  got=$("${system_env[@]}" xdg-mime query default "$type")
  [ "$got" = "$app.desktop" ] || fail "installed: $type opens with '$got', not $app.desktop"
  # The installed notebook starts and keeps its files in the user's folder, which
  # no purge may touch.
  settings="$tmp/home/.local/share/zel/zel設定.ini"
  env HOME="$tmp/home" QT_QPA_PLATFORM=offscreen /usr/bin/zel >"$tmp/zel.log" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    [ -e "$settings" ] || ! kill -0 "$pid" 2>/dev/null && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -e "$settings" ] || { cat "$tmp/zel.log" >&2; fail "the installed notebook wrote no $settings"; }
  dpkg-query -L zel | sort >"$tmp/owned"
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -o DPkg::Lock::Timeout=300 zel >>"$tmp/apt.log" 2>&1 \
    || { cat "$tmp/apt.log" >&2; fail "apt-get purge zel failed"; }
  purge_at_exit=no
  # Its files and its own folder go; folders it shares with others stay.
  while read -r path; do
    [ -d "$path" ] && [ "$path" != /usr/share/doc/zel ] && continue
    [ ! -e "$path" ] || fail "left after purging: $path"
  done <"$tmp/owned"
  ! grep -q "$type" /usr/share/mime/globs2 || fail "purged, yet the MIME database still has $type"
  ! grep -q "$type" /usr/share/applications/mimeinfo.cache 2>/dev/null \
    || fail "purged, yet the menu database still opens $type"
  [ -e "$settings" ] || fail "purging removed the user's $settings"
  installed=", installed with apt, started, and purged leaving only the user's files"
fi

echo "deb check: $name passed: ${#expected[@]} files, dependencies apt can meet, no maintainer scripts," \
     "lintian $errors errors and $warnings warnings${warning_tags:+ (${warning_tags% })}," \
     "a .zel is $type and opens with $app.desktop (xdg-mime, gio)$installed"
