#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Citandro for the browser (WebAssembly) on this Debian machine, with nothing
# downloaded but Debian's packages:
#   1. installs Debian's emscripten and what the Linux build needs (and Chromium, its WebDriver
#      and Python's selenium with --test or --bench);
#   2. builds a static, single-threaded Qt (qtbase only) for wasm-emscripten from Debian's
#      own qt6-base source package, of the version the Linux build uses, once: it is kept
#      in a cache folder that names its version and options (~/.cache/citandro/, or
#      $CITANDRO_CACHE);
#   3. builds Citandro against it (cmake --workflow --preset web) and leaves in
#      build-web/page/ the page's files only: any static web server publishes that folder
#      as it is.
#   scripts/web.sh           build
#   scripts/web.sh --serve [PORT]  build, then serve build-web/page/ on http://localhost:PORT/
#   scripts/web.sh --test    build, then run the browser tests (cmake --workflow --preset web-tests)
#   scripts/web.sh --bench [RUNS]  build, then compare the page with a bare Qt frame
#   scripts/web.sh --qt      only make sure the cached Qt is there
#   scripts/web.sh --cached  installs and builds nothing; succeeds if the Qt for the
#                            browser of this version and these options is cached
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
mode=${1:-build}

# --- 1. Packages -----------------------------------------------------------------------
# With what the Linux build installs (scripts/install-deps.sh: CMake, Ninja, dpkg-dev,
# Qt and its Spanish texts, the Liberation faces the page carries): the tests are built
# like it.
packages=(
  emscripten                   # the compiler (3.1.6) with its prebuilt system libraries
  qt6-base-dev-tools           # the host tools a cross-built Qt uses (moc, rcc, uic)
)
if [[ $mode == --test || $mode == --bench ]]; then
  packages+=(
    chromium chromium-driver   # the browser the tests drive, headless, and its WebDriver
    python3-selenium           # the WebDriver client the tests' scripts use
  )
fi
[[ $mode == --cached ]] || scripts/install-deps.sh "${packages[@]}"
source scripts/common.sh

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
cache=$citandro_cache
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
# The preset web: the CMake build in build-web/, the page's files alone in build-web/page/.
build=$top/build-web
page=$build/page
started=$SECONDS
echo "== Building Citandro for the browser into $page =="
mkdir -p "$build"
export CITANDRO_QT_WEB=$qt_prefix
if [[ $mode == --bench ]]; then
  # With the bare Qt frame's page beside it (bench/).
  build_page() { cmake --preset web -DCITANDRO_BENCHMARKS=ON && cmake --build --preset web; }
else
  build_page() { cmake --workflow --preset web; }
fi
if ! build_page > "$build/build.log" 2>&1; then
  grep -E -A20 'FAILED|error|Error' "$build/build.log" | head -60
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
  cmake --workflow --preset web-tests
  echo "== Browser tests built and run in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s =="
  ;;
--bench)
  echo "Machine: $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg); $(chromium --version 2>/dev/null)"
  /usr/bin/python3 bench/web_bench.py "$build/bench/page-bare" "$page" "${2:-10}" ;;
esac
