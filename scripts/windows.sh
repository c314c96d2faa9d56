#!/usr/bin/env bash
# Cross-builds the notebook for Windows on Debian: Qt 6 from Debian's own qt6-base
# source with mingw-w64 (once, cached), then zel.exe and the tests; runs every test
# under Wine, headless, packs build-windows/zel-windows-x64.zip, makes the setup
# program zel-setup-x64.exe with NSIS and tries it under Wine (setup-check.sh).
# Usage: scripts/windows.sh [--if-cached]: with --if-cached, only where a Qt for
# Windows was built before, and says so when there is none (as CI runs it).
# Environment: ZEL_WIN_QT, a Qt for Windows built by this script before (skips the
# Qt build); ZEL_WIN_BUILD_DIR (default build-windows).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEL_WIN_BUILD_DIR:-$here/build-windows}
if_cached=false
[ "${1:-}" = "--if-cached" ] && if_cached=true

packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
          g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 dpkg-dev xz-utils zip
          fonts-ipafont nsis xvfb xdotool x11-utils imagemagick)
. "$here/scripts/packages.sh"
$if_cached && ensure_packages qt6-base-dev || ensure_packages "${packages[@]}"

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
host_cmake=$(dirname "$(dirname "$(grep -m1 '/cmake/Qt6/Qt6Config.cmake$' < <(dpkg -L qt6-base-dev))")")
toolchain=$here/scripts/windows/mingw-w64-x86_64.cmake
patch_file=$here/scripts/windows/qt6-base-direct2d.patch
# Only what the notebook uses; tablet events need wintab headers Debian's source lacks.
configure=(-release -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
           -qt-host-path /usr -nomake tests -nomake examples -no-opengl -no-dbus -no-icu
           -no-zstd -qt-zlib -qt-libpng -no-libjpeg -no-gif -no-ico -qt-pcre -qt-freetype
           -qt-harfbuzz -qt-doubleconversion -no-feature-sql -no-feature-network
           -no-feature-printsupport -no-feature-xml -no-feature-concurrent
           -no-feature-vulkan -no-feature-direct2d -no-feature-tabletevent)
key=$( (echo "$qt_version"; echo "${configure[*]}"; cat "$patch_file" "$toolchain") | sha256sum | cut -c1-16)
qt=${ZEL_WIN_QT:-${XDG_CACHE_HOME:-${HOME:-/root}/.cache}/zel/qt-windows-$key}

if $if_cached; then
  if [ ! -f "$qt/.zel-built" ]; then
    echo "Windows build and tests SKIPPED: no Qt for Windows built on this machine ($qt);"
    echo "./scripts/windows.sh builds one (about an hour on two cores)."
    exit 0
  fi
  ensure_packages "${packages[@]}"
fi
if [ ! -f "$qt/.zel-built" ]; then
  if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d; then
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    entries=$("$here/scripts/windows/deb-src.sh" "$suite")
    if [ -z "$entries" ]; then
      echo "No source packages are configured and no apt source for $suite to take them from:" >&2
      echo "add a deb-src entry for $suite to /etc/apt/sources.list.d, then run me again." >&2
      exit 1
    fi
    echo "No source packages were configured: adding deb-src beside this machine's own $suite sources, in /etc/apt/sources.list.d/zel-deb-src.sources:"
    echo "$entries"
    sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "$entries" | "${sudo[@]}" tee /etc/apt/sources.list.d/zel-deb-src.sources >/dev/null
    "${sudo[@]}" apt-get update
  fi
  echo "Building Qt $qt_version for Windows into $qt (about an hour on two cores)"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get source "qt6-base=$qt_version" >/dev/null)
  src=$(echo "$work"/qt6-base-*/)
  patch -d "$src" -p1 < "$patch_file"
  mkdir "$work/build"
  (cd "$work/build" && "$src/configure" -prefix "$qt" "${configure[@]}" -- -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" >/dev/null)
  cmake --build "$work/build" -j2
  cmake --install "$work/build" >/dev/null
  touch "$qt/.zel-built"
  rm -rf "$work"
  trap - EXIT
fi
echo "Qt for Windows: $qt"

# The notebook and its tests, cross-compiled against that Qt.
wine=/usr/lib/wine/wine64
"$qt/bin/qt-cmake" -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >/dev/null
cmake --build "$build" -j2

# The runtime the programs need beside them, for the tests as for the zip.
runtime=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix/libstdc++-6.dll
         /usr/lib/gcc/x86_64-w64-mingw32/*-posix/libgcc_s_seh-1.dll
         /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll)
qt_dlls=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll)

# Every test under Wine, headless, in a Wine prefix of the build's own. Wine hands no
# QT_* variable to a Windows program; WINEQT_* arrive as QT_*.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEARCH=win64
fonts=$build/wine-fonts
mkdir -p "$fonts"
cp -f /usr/share/fonts/opentype/ipafont-*/ipa*.ttf "$fonts/"
windows_path() { echo "Z:${1//\//\\}"; }
export WINEPATH=$(windows_path "$qt/bin") WINEQT_PLUGIN_PATH=$(windows_path "$qt/plugins")
export WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=$(windows_path "$fonts")
for dll in "${runtime[@]}"; do cp -f "$dll" "$build/tests/"; cp -f "$dll" "$build/bin/"; done
# Qt's Japanese texts where a Windows copy looks for them: beside the program.
mkdir -p "$build/tests/translations" "$build/bin/translations"
cp -f /usr/share/qt6/translations/qtbase_ja.qm "$build/tests/translations/"
cp -f /usr/share/qt6/translations/qtbase_ja.qm "$build/bin/translations/"
# The first Wine program makes a fresh prefix: two tests starting at once would race
# to make it, and one of them fail.
"$wine" wineboot -i >/dev/null 2>&1 || true
/usr/lib/wine/wineserver64 -w || true
# Kept whole in a file of its own: the zip is packed also when a test fails.
status=0
(cd "$build" && ctest -j2 --output-on-failure) > "$build/ctest-wine.log" 2>&1 || status=$?
cat "$build/ctest-wine.log"
summary=$(grep -E 'tests passed|tests failed' "$build/ctest-wine.log" | tail -1 || true)

# The zip: the program, Qt, its plug-ins, the compiler's runtime, Qt's Japanese texts.
stage=$build/zip/zel
rm -rf "$build/zip" && mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"
cp "$build/bin/zel.exe" "$stage/"
for dll in "${qt_dlls[@]}"; do cp "$qt/bin/$dll" "$stage/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/"*.dll "$stage/styles/"
cp "${runtime[@]}" "$stage/"
cp /usr/share/qt6/translations/qtbase_ja.qm "$stage/translations/"
sed "s/\$/\r/" "$here/scripts/windows/README-windows.txt" > "$stage/README.txt" # Notepad of old wants CR LF
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
(cd "$build/zip" && rm -f ../zel-windows-x64.zip && zip -qr ../zel-windows-x64.zip zel)
echo "Packed $build/zel-windows-x64.zip ($(du -h "$build/zel-windows-x64.zip" | cut -f1))"

# The setup program: the zip's files, each installed and removed by name, so that
# the uninstaller removes exactly what setup put there.
lists=$build/setup
rm -rf "$lists" && mkdir -p "$lists"
(cd "$stage"
 find . -type d | sort | while read -r dir; do
   sub=${dir#.}; sub=${sub//\//\\}
   echo "SetOutPath \"\$INSTDIR$sub\""
   find "$dir" -maxdepth 1 -type f | sort | while read -r file; do echo "File \"$stage/${file#./}\""; done
 done > "$lists/install-files.nsh"
 find . -type f | sort | while read -r file; do f=${file#.}; echo "Delete \"\$INSTDIR${f//\//\\}\""; done
 find . -mindepth 1 -type d | sort -r | while read -r dir; do d=${dir#.}; echo "RMDir \"\$INSTDIR${d//\//\\}\""; done
) > "$lists/uninstall-files.nsh"
version=$(sed -n 's/^project(zel VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DICON="$here/packaging/windows/zel.ico" \
    -DFILES="$lists" -DOUTFILE="$build/zel-setup-x64.exe" "$here/scripts/windows/setup.nsi"
echo "Made $build/zel-setup-x64.exe ($(du -h "$build/zel-setup-x64.exe" | cut -f1))"

# Setup as a user meets it: install, open a .zel, upgrade, uninstall, in a Wine
# prefix of its own.
setup_status=0
"$here/scripts/windows/setup-check.sh" "$build" > "$build/setup-check.log" 2>&1 || setup_status=$?
cat "$build/setup-check.log"
echo "$summary"
tail -1 "$build/setup-check.log"
[ "$status" -ne 0 ] || status=$setup_status
exit "$status"
