#!/usr/bin/env bash
# Builds the notebook and packs it as a Debian package: zel_<version>_<arch>.deb
# in the build folder. Install it with `apt install ./build/zel_…deb`.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEL_BUILD_DIR:-$here/build}
. "$here/scripts/packages.sh"
# dpkg-shlibdeps names the libraries' packages; file tells CPack what is a program.
ensure_packages dpkg-dev file
"$here/scripts/setup.sh" --target zel
cd "$build"
cpack -G DEB
