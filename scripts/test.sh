#!/usr/bin/env bash
# Set up, build and run every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
# The tests read the record card's PDF back as text.
. "$here/scripts/packages.sh"
ensure_packages poppler-utils
cd "${ZEL_BUILD_DIR:-$here/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
# The Debian package, built from the same tree and checked on its own.
"$here/scripts/deb-check.sh"
