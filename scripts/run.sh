#!/usr/bin/env bash
# Set up, build the notebook alone (no tests, no benchmarks) and start it.
# Arguments are passed to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" --target zel
exec "${ZEL_BUILD_DIR:-$here/build}/bin/zel" "$@"
