#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Citandro for 64-bit Windows on this Debian machine, with nothing downloaded but
# Debian's packages:
#   1. installs the MinGW-w64 toolchain, NSIS, Ninja (and Wine, Xvfb... with --test);
#   2. builds a static Qt (qtbase only) for Windows from Debian's own qt6-base source
#      package, of the version the Linux build uses, once: it is kept in a cache folder
#      that names its version and options (~/.cache/citandro/, or $CITANDRO_CACHE);
#   3. cross-builds Citandro against it and leaves in build-windows/ the portable
#      citandro.exe;
#   4. makes the installer build-windows/citandro-<version>-setup.exe with NSIS;
#   5. with --test: builds the Windows tests on this machine (build-windows-tests/) and
#      runs them under Wine on Xvfb (ctest -L windows).
#   scripts/windows.sh           build
#   scripts/windows.sh --test    build, then run the Windows tests under Wine on Xvfb
#   scripts/windows.sh --bench [RUNS]  build, then time citandro.exe's start-up under Wine
#   scripts/windows.sh --qt      only make sure the cached Qt is there
#   scripts/windows.sh --cached  installs and builds nothing; succeeds if the Qt for
#                                Windows of this version and these options is cached
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
mode=${1:-build}

# --- 1. Packages -----------------------------------------------------------------------
packages=(
  g++-mingw-w64-x86-64-posix   # the cross compiler, posix threads (Qt needs std::thread)
  binutils-mingw-w64-x86-64    # windres for the version record, strip
  cmake ninja-build            # the builds
  dpkg-dev                     # apt-get source unpacks and patches with dpkg-source
  qt6-base-dev qt6-base-dev-tools  # the host tools a cross-built Qt uses (moc, rcc, uic)
  qt6-translations-l10n        # qtbase_es.qm, built into the program
  nsis                         # makensis: the installer
)
if [[ $mode == --test || $mode == --bench ]]; then
  packages+=(
    wine wine64                # runs the Windows program and its installer
    x11-xserver-utils          # xmodmap: keys of their own for the Spanish letters, for Wine
  )
fi
# The tests are programs of this machine, built like its own tests, on the same desktop
# (Xvfb, openbox, xdotool, xclip...): what the Linux tests need, with these.
if [[ $mode == --test || $mode == --bench ]]; then
  scripts/install-deps.sh --tests "${packages[@]}"
elif [[ $mode != --cached ]]; then
  scripts/install-deps.sh "${packages[@]}"
fi
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

# --- 2. Qt for Windows, static, from Debian's source package ---------------------------
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
toolchain=$top/cmake/mingw-w64-x86_64.cmake
# Only what Citandro uses: Core, Gui, Widgets (and Test, for the unit tests under Wine),
# the Windows platform plugin, PNG and JPEG; Qt's bundled libraries, so nothing else is
# needed at run time. Direct2D stays on: Qt 6.4's Windows plugin uses the DirectWrite font
# database, which Gui builds only with it. Debian's source has no wintab (tablets): off.
qt_options=(
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
)
# Patches Qt's source needs for this build, each small and explained in its header.
qt_patches=("$top"/cmake/qt-windows/*.patch)
[[ -e ${qt_patches[0]} ]] || qt_patches=()
options_hash=$(printf '%s\n' "${qt_options[@]}" | cat - "${qt_patches[@]}" "$toolchain" | sha256sum | cut -c1-8)
cache=${CITANDRO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/citandro}
qt_prefix=$cache/qt-${qt_version}-mingw64-static-$options_hash
qt_platform="Windows"
source scripts/qt-build.sh
qt_ready

# --- 3. Citandro for Windows -----------------------------------------------------------
# One portable citandro.exe (static Qt, its Windows platform plugin, the pictures and
# Qt's Spanish texts inside; only Windows' own DLLs needed), the bare Qt frame and
# Citandro's frame of bench/ for the start-up benchmark, and the unit and widget tests, to run
# under Wine.
build=$top/build-windows
started=$SECONDS
echo "== Cross-building Citandro into $build =="
mkdir -p "$build"
# Wine is the emulator: ctest in build-windows runs the tests under it.
cmake -S "$top" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$qt_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DBUILD_TESTING=ON -DCITANDRO_BENCHMARKS=ON > "$build/configure.log" \
  || { cat "$build/configure.log"; exit 1; }
if ! cmake --build "$build" -j"$(nproc)" > "$build/build.log" 2>&1; then
  grep -E -A20 'FAILED|error' "$build/build.log" | head -60
  echo "The Windows build failed: $build/build.log has it all"; exit 1
fi
grep -E 'warning' "$build/build.log" || true
exe=$build/citandro.exe
# Every DLL it names must be one of Windows' own.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -fu | tr '\n' ' ')
echo "   citandro.exe: $(($(stat -c %s "$exe") / 1024)) KiB, needs $dlls"
for dll in $dlls; do
  case ${dll,,} in
    qt6*|lib*|*mingw*|*gcc*|*stdc++*|*winpthread*)
      echo "citandro.exe needs $dll, which Windows does not have"; exit 1 ;;
  esac
done
took=$((SECONDS - started))
echo "== Citandro for Windows built in $((took / 60)) min $((took % 60)) s: $exe =="

# --- 4. The installer --------------------------------------------------------------------
cmake --build "$build" --target citandro_installer > /dev/null
installer=("$build"/citandro-*-setup.exe)
echo "   installer: ${installer[0]} ($(($(stat -c %s "${installer[0]}") / 1024)) KiB)"
[[ $mode == --test || $mode == --bench ]] || exit 0

# --- 5. Under Wine on Xvfb: the tests, or the start-up benchmark ---------------------------
# Both are programs of this machine, built in build-windows-tests/ against the Windows files.
started=$SECONDS
cmake -S . -B build-windows-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCITANDRO_BENCHMARKS="$([[ $mode == --bench ]] && echo ON || echo OFF)" \
  -DCITANDRO_WINDOWS_PROGRAM="$exe" \
  -DCITANDRO_WINDOWS_INSTALLER="${installer[0]}" > /dev/null
if [[ $mode == --test ]]; then
  cmake --build build-windows-tests -j"$(nproc)" --target citandro_windows_tests > /dev/null
  # They share one Wine prefix (a lock keeps them one at a time); the version record's
  # test runs beside them.
  (cd build-windows-tests && ctest -L windows --output-on-failure -j2)
  echo "== Windows tests built and run in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s =="
  exit 0
fi
cmake --build build-windows-tests -j"$(nproc)" --target bench_startup_wine > /dev/null
scratch=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3> "$scratch/display" 2> /dev/null &
xvfb=$!
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2> /dev/null; kill "$xvfb" 2> /dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")" XDG_RUNTIME_DIR=$scratch
mkdir -p "$WINEPREFIX" && wineserver -p && wineboot -i 2> /dev/null   # Wine kept running between runs; the prefix made
echo "Machine: $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg); $(wine --version)"
build-windows-tests/bench/bench_startup_wine "$build/bench/bench_bare_frame.exe" "$exe" "${2:-30}"
