#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Citandro for the browser (WebAssembly) with Debian 13's Qt 6.8 and emscripten, on
# this Debian machine, with nothing downloaded but Debian's packages:
#   1. in the Debian 13 root that scripts/debian13.sh builds in (made once, kept in
#      ~/.cache/citandro/, or $CITANDRO_CACHE: scripts/debian13-root.sh), with this folder
#      and the cache folder mounted in it (/src, /cache):
#   2. builds a static, single-threaded Qt (qtbase only) for wasm-emscripten from Debian
#      13's own qt6-base source package, once: it is kept in the cache folder under a name
#      that gives its version and options;
#   3. builds Citandro against it (cmake --workflow --preset web) and leaves in
#      build-web/page/ the page's files only, each beside its brotli and gzip copies: any
#      static web server publishes that folder as it is;
#   4. the tests and the benchmark then run on this machine, its browsers on the page.
#   scripts/web.sh           build
#   scripts/web.sh --serve [PORT]  build, then serve build-web/page/ on http://localhost:PORT/
#   scripts/web.sh --test    build, then run the browser tests (cmake --workflow --preset web-tests)
#   scripts/web.sh --bench [RUNS]  build, then compare the page with a bare Qt frame
#   scripts/web.sh --qt      only make sure the cached Qt is there
#   scripts/web.sh --cached  installs and builds nothing; succeeds if the Qt for the
#                            browser of these options is cached
# Run as root (the root needs it, as scripts/debian13.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
mode=${1:-build}
inside=false # in the root, building (step 2 and 3)
if [[ $mode == --inside ]]; then inside=true mode=${2:-build}; fi
case $mode in build | --serve | --test | --bench | --qt | --cached) ;; *)
  echo "usage: $0 [--serve [PORT] | --test | --bench [RUNS] | --qt | --cached]" >&2
  exit 2
  ;;
esac

# Only what Citandro uses: Core, Gui, Widgets, the wasm platform, PNG; single-threaded,
# as a page without cross-origin isolation must be. What each trim saves is in
# docs/performance.md.
qt_options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_thread=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_movie=OFF -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  # The faces it builds in (cmake/qt-web/fonts-liberation.patch): Liberation Sans without
  # its hinting instructions, which FreeType does without (made below); 44 % of their size.
  -DQT_WASM_FONTS_DIR=/tmp/qt-web-fonts
)
# Patches Qt's source needs for this build, each small and explained in its header.
qt_patches=("$top"/cmake/qt-web/*.patch)
[[ -e ${qt_patches[0]} ]] || qt_patches=()
options_hash=$(printf '%s\n' "${qt_options[@]}" | cat - "${qt_patches[@]}" | sha256sum | cut -c1-8)

if ! $inside; then
  source scripts/common.sh
  if [[ $mode == --cached ]]; then
    qts=("$citandro_cache"/qt-*-wasm-static-"$options_hash")
    [[ -f ${qts[0]}/lib/cmake/Qt6/Qt6Config.cmake ]] && echo "${qts[0]}" && exit 0
    exit 1
  fi
  if [[ $(id -u) -ne 0 ]]; then exec sudo "$0" "$@"; fi
  # --- 1. The browsers the tests and the benchmark drive, on this machine ----------------
  # With what the Linux build installs (scripts/install-deps.sh): the tests are built like it.
  packages=()
  if [[ $mode == --test || $mode == --bench ]]; then
    packages+=(
      chromium chromium-driver   # the browser the tests drive, headless, and its WebDriver
      python3-selenium           # the WebDriver client the tests' scripts use
      firefox-esr                # the second browser of the tests (tests/web/firefox.py), headless
      python3-websocket          # the WebSocket client that speaks WebDriver BiDi to Firefox
      webkit2gtk-driver          # WebKitWebDriver: the WebDriver of the third, WebKitGTK (tests/web/webkit.py)
      gir1.2-webkit2-4.1         # WebKitGTK's web view for Python: webkit.py's browser
      python3-gi                 # the Python bindings that load it
      xvfb                       # the X display that browser draws on
    )
  fi
  scripts/install-deps.sh "${packages[@]}"
  source scripts/debian13-root.sh
  debian13_root
  debian13_layer
  binds=("$top:/src" "$citandro_cache:/cache")
  in_root /src/scripts/web.sh --inside "$mode"
  [[ $mode == --qt ]] && exit 0
  # What the root made in this folder belongs to this folder's owner.
  chown -R --reference="$top" "$top/build-web"
  page=$top/build-web/page
else
  # In the root: its own compiler and Qt's host tools, the cache mounted at /cache.
  export CITANDRO_CACHE=/cache
  source scripts/common.sh
  # Debian's emscripten runs its JavaScript parts with the root's node, which must find
  # Debian's own modules (acorn...), and each of its tools with Debian's python3.
  export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
  # Qt's build looks for emscripten in an emsdk-like folder ($EMSDK/.emscripten names
  # upstream/emscripten, where emcc is): a folder of links to Debian's emscripten is one.
  export EMSDK=/tmp/emsdk
  mkdir -p "$EMSDK/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$EMSDK/.emscripten"
  for f in /usr/share/emscripten/*; do ln -sf "$f" "$EMSDK/upstream/emscripten/"; done
  for f in emcc em++ emar emranlib em-config emrun emsize emnm; do
    ln -sf "/usr/bin/$f" "$EMSDK/upstream/emscripten/$f"
  done
  toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
fi

if $inside; then
  # --- 2. Qt for the browser, static, from Debian 13's source package ------------------------
  qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.8.2+dfsg-9+deb13u2
  cache=$citandro_cache
  qt_prefix=$cache/qt-${qt_version}-wasm-static-$options_hash
  qt_platform="the browser"
  if [[ ! -f $qt_prefix/lib/cmake/Qt6/Qt6Config.cmake ]]; then
    mkdir -p /tmp/qt-web-fonts
    for face in Regular Bold Italic; do
      python3 -m fontTools.subset "/usr/share/fonts/truetype/liberation/LiberationSans-$face.ttf" \
        --glyphs='*' --name-IDs='*' --name-languages='*' --layout-features='*' --notdef-outline \
        --no-hinting --output-file="/tmp/qt-web-fonts/LiberationSans-$face.ttf" 2> /dev/null
    done
  fi
  source scripts/qt-build.sh
  qt_ready

  # --- 3. Citandro for the browser -------------------------------------------------------
  # The preset web: the CMake build in build-web/, the page's files alone in build-web/page/.
  build=$top/build-web
  page=$build/page
  started=$SECONDS
  echo "== Building Citandro for the browser into build-web/page =="
  # A build folder made elsewhere (outside the root), or with another Qt, is made again.
  if [[ -f $build/CMakeCache.txt ]] && ! { grep -q "^CMAKE_CACHEFILE_DIR:INTERNAL=$build\$" "$build/CMakeCache.txt" &&
    grep -q "^Qt6_DIR:PATH=$qt_prefix/" "$build/CMakeCache.txt"; }; then
    rm -rf "$build"
  fi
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
    echo "The browser build failed: build-web/build.log has it all"
    exit 1
  fi
  grep -E 'warning' "$build/build.log" | grep -v 'emcc: warning: please replace' || true
  took=$((SECONDS - started))
  echo "== Citandro for the browser built in $((took / 60)) min $((took % 60)) s =="
  exit 0
fi

echo "== The page, in $page: =="
for f in "$page"/*; do
  [[ $f == *.br || $f == *.gz ]] && continue
  printf '   %-22s %8d bytes' "${f##*/}" "$(stat -c %s "$f")"
  [[ -f $f.br ]] && printf ', %8d brotli, %8d gzip' "$(stat -c %s "$f.br")" "$(stat -c %s "$f.gz")"
  echo
done

case $mode in
--serve)
  port=${2:-8080}
  echo "Serving $page on http://localhost:$port/, its brotli and gzip copies to the browsers that take them (Ctrl+C ends it)"
  exec /usr/bin/python3 tests/web/serve.py --directory "$page" --port "$port" ;;
--test)
  # The tests are programs of this machine (build-web-tests/), Chromium on the page.
  started=$SECONDS
  cmake --workflow --preset web-tests
  echo "== Browser tests built and run in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s =="
  ;;
--bench)
  echo "Machine: $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg); $(chromium --version 2>/dev/null)"
  /usr/bin/python3 bench/web_bench.py "$top/build-web/bench/page-bare" "$page" "${2:-10}" ;;
esac
