#!/usr/bin/env bash
# Installs what is missing, builds Citandro with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON > /dev/null
cmake --build build-tests -j"$(nproc)"
cd build-tests
ctest --output-on-failure
