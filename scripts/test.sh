#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Citandro with its tests and runs every test once in
# the ordinary build; then builds it with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs again the tests that run the program's own code. Each pass is a workflow of
# CMakePresets.json, in its folder there (build-default, build-sanitize).
#   scripts/test.sh             both passes
#   scripts/test.sh --quick     the unit and widget tests alone, no sanitizers: seconds
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
source scripts/common.sh

# The end-to-end tests spend most of their time waiting for a display, a window manager
# or a screen reader, each on a display of its own: CTest runs them side by side, more
# of them than there are cores (common.sh). What must not overlap holds a lock
# (tests/CMakeLists.txt).
pass() { # workflow preset
  local started=$SECONDS
  cmake --workflow --preset "$1"
  echo "== cmake --workflow --preset $1: $((SECONDS - started)) s =="
}

if [[ ${1:-} == --quick ]]; then
  pass default
  exit 0
fi
echo "== Tests =="
pass full   # the benchmarks are built here too, so that they keep compiling
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
pass sanitize
