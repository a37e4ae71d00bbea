#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release (cmake --workflow --preset bench: build-bench/) and runs
# them all on a virtual display of their own (xvfb-run, Qt's real xcb platform), printing
# every figure and ratio. Nothing here passes or fails on a timing; docs/performance.md
# says how to read the figures.
#   scripts/bench.sh [RUNS]     RUNS start-ups of each program, 50 if not given
# BENCH_DISPLAY=:N uses a display that is already running instead.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-50}"

scripts/install-deps.sh --tests   # the build, and Xvfb
source scripts/common.sh
cmake --workflow --preset bench > /dev/null

measure() { # the benchmarks' folder, runs
  local bin=$1 runs=$2
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  unset QT_QPA_PLATFORM
  echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'),"\
       "$(free -g | awk '/^Mem:/ { print $2 }') GiB; Qt $(qtpaths6 --qt-version); load average $(cut -d' ' -f1-3 /proc/loadavg)"
  local bench
  for bench in bench_startup bench_windows bench_compose bench_result_box bench_churn bench_paste; do
    echo
    if [[ $bench == bench_startup ]]; then "$bin/$bench" "$runs"; else "$bin/$bench"; fi
  done
}
if [[ -n "${BENCH_DISPLAY:-}" ]]; then
  export DISPLAY=$BENCH_DISPLAY
  measure build-bench/bench "$runs"
else
  export -f measure
  xvfb-run -a -s "-noreset -screen 0 1024x768x24 -nolisten tcp" bash -c 'measure "$@"' measure build-bench/bench "$runs"
fi
