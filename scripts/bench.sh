#!/usr/bin/env bash
# Set up, build with the benchmarks, and run them: each figure beside its floor.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${ZEL_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" -DZEL_BENCH=ON
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$build/bench/zel_bench_datafile" "$@"
"$build/bench/zel_bench_startup" "$build/bin/zel" "$build/bench/zel_bench_bare_window"
