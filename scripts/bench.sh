#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in Release and runs them all on a virtual display of their own
# (Xvfb, Qt's real xcb platform), printing every figure and ratio. Nothing here passes
# or fails on a timing; docs/performance.md says how to read the figures.
#   scripts/bench.sh [RUNS]     RUNS start-ups of each program, 50 if not given
# BENCH_DISPLAY=:N uses a virtual display that is already running instead.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-50}"

scripts/install-deps.sh --tests   # the build, and Xvfb
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCITANDRO_BENCHMARKS=ON > /dev/null
cmake --build build-bench -j2 > /dev/null   # two jobs: the figures are taken on a shared machine
bin=build-bench/bench

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if [[ -n "${BENCH_DISPLAY:-}" ]]; then
  export DISPLAY="$BENCH_DISPLAY"
else
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3> "$scratch/display" 2> /dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2> /dev/null; rm -rf "$scratch"' EXIT
  for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
  [[ -s "$scratch/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$scratch/display")"
fi
export XDG_RUNTIME_DIR="$scratch"
unset QT_QPA_PLATFORM

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'),"\
     "$(free -g | awk '/^Mem:/ { print $2 }') GiB; Qt $(qtpaths6 --qt-version); load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
"$bin/bench_startup" "$runs"
echo
"$bin/bench_windows"
echo
"$bin/bench_compose"
echo
"$bin/bench_result_box"
echo
"$bin/bench_churn"
echo
"$bin/bench_paste"
