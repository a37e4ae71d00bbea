#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Citandro for the browser (WebAssembly) on this Debian machine, with nothing
# downloaded but Debian's packages:
#   1. installs Debian's emscripten, Ninja, Liberation fonts (and Chromium, its WebDriver
#      and Python's selenium with --test or --bench);
#   2. builds a static, single-threaded Qt (qtbase only) for wasm-emscripten from Debian's
#      own qt6-base source package, of the version the Linux build uses, once: it is kept
#      in a cache folder that names its version and options (~/.cache/citandro/, or
#      $CITANDRO_CACHE);
#   3. builds Citandro against it and leaves in build-web/ the page's files only: any
#      static web server publishes that folder as it is.
#   scripts/web.sh           build
#   scripts/web.sh --serve [PORT]  build, then serve build-web/ on http://localhost:PORT/
#   scripts/web.sh --test    build, then run the browser tests (ctest -L web)
#   scripts/web.sh --bench [RUNS]  build, then compare the page with a bare Qt frame
#   scripts/web.sh --qt      only make sure the cached Qt is there
#   scripts/web.sh --cached  installs and builds nothing; succeeds if the Qt for the
#                            browser of this version and these options is cached
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
mode=${1:-build}

# --- 1. Packages -----------------------------------------------------------------------
packages=(
  emscripten                   # the compiler (3.1.6) with its prebuilt system libraries
  cmake ninja-build            # the builds
  dpkg-dev                     # apt-get source unpacks and patches with dpkg-source
  qt6-base-dev qt6-base-dev-tools  # the host tools a cross-built Qt uses (moc, rcc, uic)
  qt6-translations-l10n        # qtbase_es.qm, built into the program
  fonts-liberation2            # the faces built into the page
)
if [[ $mode == --test || $mode == --bench ]]; then
  packages+=(
    chromium chromium-driver   # the browser the tests drive, headless, and its WebDriver
    python3-selenium           # the WebDriver client the tests' scripts use
  )
fi
# With what the program of this machine needs: the tests are built like it.
[[ $mode == --cached ]] || scripts/install-deps.sh "${packages[@]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# --- 2. Qt for the browser, static, from Debian's source package -------------------------
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
# Debian's emscripten runs its JavaScript parts with the machine's node, which must find
# Debian's own modules (acorn...).
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten starts each of its tools with "python3" from PATH: Debian's own, not
# a shim that a user's Python manager puts first (pyenv's takes a second a call, and Qt's
# configure calls emcc hundreds of times).
export EMSDK_PYTHON=/usr/bin/python3
# Qt's build looks for emscripten in an emsdk-like folder ($EMSDK/.emscripten names
# upstream/emscripten, where emcc is): a folder of links to Debian's emscripten is one.
cache=${CITANDRO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/citandro}
emsdk=$cache/emsdk
make_emsdk() {
  rm -rf "$emsdk" && mkdir -p "$emsdk/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$emsdk/.emscripten"
  local f
  for f in /usr/share/emscripten/*; do ln -s "$f" "$emsdk/upstream/emscripten/"; done
  for f in emcc em++ emar emranlib em-config emrun emsize emnm; do
    ln -sf "/usr/bin/$f" "$emsdk/upstream/emscripten/$f"
  done
}
[[ $mode == --cached ]] || make_emsdk
export EMSDK=$emsdk
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Only what Citandro uses: Core, Gui, Widgets, the wasm platform (which draws through
# WebGL: OpenGL stays), PNG; single-threaded, as a page without cross-origin isolation
# must be. What each trim saves is in docs/performance.md.
qt_options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_thread=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
)
# Patches Qt's source needs for this build, each small and explained in its header.
qt_patches=("$top"/cmake/qt-web/*.patch)
[[ -e ${qt_patches[0]} ]] || qt_patches=()
options_hash=$(printf '%s\n' "${qt_options[@]}" | cat - "${qt_patches[@]}" | sha256sum | cut -c1-8)
qt_prefix=$cache/qt-${qt_version}-wasm-static-$options_hash
qt_platform="the browser"
source scripts/qt-build.sh
qt_ready

# --- 3. Citandro for the browser -------------------------------------------------------
# The CMake build in build-wasm/; the page's files alone in build-web/.
build=$top/build-wasm
page=$top/build-web
started=$SECONDS
echo "== Building Citandro for the browser into $page =="
mkdir -p "$build"
cmake -S "$top" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_TESTING=OFF -DCITANDRO_BENCHMARKS="$([[ $mode == --bench ]] && echo ON || echo OFF)" \
  -DCITANDRO_PAGE_DIR="$page" > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
if ! cmake --build "$build" -j2 > "$build/build.log" 2>&1; then
  grep -E -A20 'FAILED|error' "$build/build.log" | head -60
  echo "The browser build failed: $build/build.log has it all"; exit 1
fi
grep -E 'warning' "$build/build.log" | grep -v 'emcc: warning: please replace' || true
took=$((SECONDS - started))
echo "== Citandro for the browser built in $((took / 60)) min $((took % 60)) s: $page =="
for f in "$page"/*; do
  printf '   %-22s %8d bytes, %8d gzip -9\n' "${f##*/}" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"
done

case $mode in
--serve)
  port=${2:-8080}
  echo "Serving $page on http://localhost:$port/ (Ctrl+C ends it)"
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$page" "$port" ;;
--test)
  # The tests are programs of this machine (build-web-tests/), Chromium on the page.
  started=$SECONDS
  cmake -S . -B build-web-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCITANDRO_WEB_PAGE="$page" > /dev/null
  cmake --build build-web-tests -j2 --target citandro_web_tests > /dev/null
  (cd build-web-tests && ctest -L web --output-on-failure)
  echo "== Browser tests built and run in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s =="
  ;;
--bench)
  echo "Machine: $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg); $(chromium --version 2>/dev/null)"
  /usr/bin/python3 bench/web_bench.py "$build/bench/page-bare" "$page" "${2:-10}" ;;
esac
