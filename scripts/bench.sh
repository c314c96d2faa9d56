#!/usr/bin/env bash
# Builds only the notebook and its benchmarks, runs them, and ends with one table:
# each figure's median CPU time beside its floor's, measured in the same run.
# Usage: scripts/bench.sh [Google Benchmark options for the data-file figures]
# Environment: ZEL_BENCH_BUILD_DIR (default build-bench), ZEL_BENCH_REPETITIONS (9),
# ZEL_BENCH_STARTUP_RUNS (15).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# A folder of its own: ZEL_BENCH=ON stays out of the build the other scripts use.
build=${ZEL_BENCH_BUILD_DIR:-$here/build-bench}

packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
          fonts-ipafont libbenchmark-dev xvfb)
. "$here/scripts/packages.sh"
ensure_packages "${packages[@]}"

cmake -S "$here" -B "$build" -G Ninja -DZEL_BENCH=ON >/dev/null
targets=(zel_bench_notebook zel_bench_datafile zel_bench_overview zel_bench_startup
         zel_bench_page_floor zel_bench_bare_window)
cmake --build "$build" -j2 --target "${targets[@]}"

rows=$(mktemp)
xvfb_pid=""
runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi
cleanup() {
  rm -f "$rows"
  [ -z "$runtime" ] || rm -rf "$runtime"
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export ZEL_BENCH_ROWS=$rows
runs=${ZEL_BENCH_STARTUP_RUNS:-15}

QT_QPA_PLATFORM=offscreen "$build/bench/zel_bench_datafile" "$@"
QT_QPA_PLATFORM=offscreen "$build/bench/zel_bench_overview"
QT_QPA_PLATFORM=offscreen "$build/bench/zel_bench_startup" "$build/bench/zel_bench_notebook" \
  "$build/bench/zel_bench_page_floor" "$build/bench/zel_bench_bare_window" "$runs"

# The same start-up under a real X server, on a display of its own.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$build/bench/zel_bench_startup" "$build/bench/zel_bench_notebook" \
  "$build/bench/zel_bench_page_floor" "$build/bench/zel_bench_bare_window" "$runs"

echo
echo "CPU time in microseconds, medians. ratio_is says how each row's ratio was taken:"
echo "median_of_runs, the median of the ratios of runs measuring figure and floor side by"
echo "side; ratio_of_medians, the ratio of medians measured apart."
printf '%-17s %7s %13s %12s %5s %-16s %14s %13s %s\n' name lines median_cpu_us floor_cpu_us ratio \
  ratio_is median_wall_us floor_wall_us note
cat "$rows"
