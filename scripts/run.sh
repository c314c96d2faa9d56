#!/usr/bin/env bash
# Set up, build and start the notebook. Arguments are passed to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
exec "${ZEL_BUILD_DIR:-$here/build}/bin/zel" "$@"
