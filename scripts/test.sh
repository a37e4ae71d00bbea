#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Citandro with its tests and runs every test:
# once in the ordinary build, once built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests

run_suite() { # build folder, ctest options, extra CMake options...
  local dir=$1 select=$2; shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" > /dev/null
  cmake --build "$dir" -j"$(nproc)"
  (cd "$dir" && ctest --output-on-failure $select)
}

echo "== Tests =="
run_suite build-tests "" -DCITANDRO_BENCHMARKS=ON   # built here too, so that they keep compiling
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
# What Orca says does not depend on how the program was built, and it takes minutes:
# the screen reader's tests run once, above.
run_suite build-sanitize "-E ^test_orca" -DCITANDRO_SANITIZE=ON -DCITANDRO_BENCHMARKS=OFF
