#!/usr/bin/env bash
# Installs what the build needs (only what is missing), then configures and builds.
# Usage: scripts/setup.sh [--target NAME] [extra cmake -D options]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEL_BUILD_DIR:-$here/build}
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2")
  shift 2
fi

# libxkbcommon-dev only quiets Qt's configure-time "Could NOT find XKB" line.
packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
          fonts-ipafont libbenchmark-dev qt6-translations-l10n
          desktop-file-utils appstream shared-mime-info)
. "$here/scripts/packages.sh"
ensure_packages "${packages[@]}"

cmake -S "$here" -B "$build" -G Ninja "$@"
cmake --build "$build" -j2 "${target[@]}"
