#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Citandro with its tests and runs every test once in
# the ordinary build; then builds it with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs again the tests that run the program's own code.
#   scripts/test.sh             both passes
#   scripts/test.sh --quick     the unit and widget tests alone, no sanitizers: seconds
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests

# The end-to-end tests spend most of their time waiting for a display, a window manager
# or a screen reader, each on a display of its own: CTest runs them side by side, more
# of them than there are cores. What must not overlap holds a lock (tests/CMakeLists.txt).
jobs=$(($(nproc) + 1))

run_suite() { # build folder, ctest options (one word), extra CMake options...
  local dir=$1 select=$2 started=$SECONDS; shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" > /dev/null
  cmake --build "$dir" -j"$(nproc)"
  local built=$SECONDS
  (cd "$dir" && ctest --output-on-failure -j"$jobs" $select)
  echo "== $dir: built in $((built - started)) s, tested in $((SECONDS - built)) s =="
}

if [[ ${1:-} == --quick ]]; then
  run_suite build-tests "-L ^(unit|gui)$"
  exit 0
fi
echo "== Tests =="
run_suite build-tests "" -DCITANDRO_BENCHMARKS=ON   # built here too, so that they keep compiling
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
# Only the tests that run the program's code: what Orca says does not depend on how the
# program was built, and the package's tests check files, not code.
run_suite build-sanitize "-LE ^(screenreader|package)$" -DCITANDRO_SANITIZE=ON -DCITANDRO_BENCHMARKS=OFF
