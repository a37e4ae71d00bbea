#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Citandro for 64-bit Windows on this Debian machine, with nothing downloaded but
# Debian's packages:
#   1. installs the MinGW-w64 toolchain, NSIS and what the Linux build needs (and Wine,
#      Xvfb... with --test);
#   2. builds a static Qt (qtbase only) for Windows from Debian's own qt6-base source
#      package, of the version the Linux build uses, once: it is kept in a cache folder
#      that names its version and options (~/.cache/citandro/, or $CITANDRO_CACHE);
#   3. cross-builds Citandro against it (cmake --workflow --preset windows) and leaves in
#      build-windows/ the portable citandro.exe and its installer,
#      citandro-<version>-setup.exe, made with NSIS;
#   4. with --test: builds the Windows tests on this machine and runs them under Wine on
#      Xvfb (cmake --workflow --preset windows-tests, in build-windows-tests/).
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
# With what the Linux build installs (scripts/install-deps.sh: CMake, Ninja, dpkg-dev,
# Qt and its Spanish texts).
packages=(
  g++-mingw-w64-x86-64-posix   # the cross compiler, posix threads (Qt needs std::thread)
  binutils-mingw-w64-x86-64    # windres for the version record, strip
  qt6-base-dev-tools           # the host tools a cross-built Qt uses (moc, rcc, uic)
  nsis                         # makensis: the installer
)
# The tests are programs of this machine, built like its own tests, on the same desktop
# (Xvfb, openbox, xdotool, xclip...): what the Linux tests need, with these.
if [[ $mode == --test || $mode == --bench ]]; then
  packages+=(
    wine wine64                # runs the Windows program and its installer
    x11-xserver-utils          # xmodmap: keys of their own for the Spanish letters, for Wine
  )
  scripts/install-deps.sh --tests "${packages[@]}"
elif [[ $mode != --cached ]]; then
  scripts/install-deps.sh "${packages[@]}"
fi
source scripts/common.sh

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
cache=$citandro_cache
qt_prefix=$cache/qt-${qt_version}-mingw64-static-$options_hash
qt_platform="Windows"
source scripts/qt-build.sh
qt_ready

# --- 3. Citandro for Windows -----------------------------------------------------------
# One portable citandro.exe (static Qt, its Windows platform plugin, the pictures and
# Qt's Spanish texts inside; only Windows' own DLLs needed) and its installer, the bare
# Qt frame and Citandro's frame of bench/ for the start-up benchmark, and the unit and
# widget tests, to run under Wine: the preset windows, in build-windows/.
build=$top/build-windows
started=$SECONDS
echo "== Cross-building Citandro into $build =="
mkdir -p "$build"
export CITANDRO_QT_WINDOWS=$qt_prefix
if ! cmake --workflow --preset windows > "$build/build.log" 2>&1; then
  grep -E -A20 'FAILED|error|Error' "$build/build.log" | head -60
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
installer=("$build"/citandro-*-setup.exe)
echo "   installer: ${installer[0]} ($(($(stat -c %s "${installer[0]}") / 1024)) KiB)"
took=$((SECONDS - started))
echo "== Citandro for Windows built in $((took / 60)) min $((took % 60)) s: $exe =="
[[ $mode == --test || $mode == --bench ]] || exit 0

# --- 4. Under Wine on Xvfb: the tests, or the start-up benchmark ---------------------------
# Both are programs of this machine, built in build-windows-tests/ against the Windows
# files: the tests share one Wine prefix (a lock keeps them one at a time); the version
# record's test runs beside them.
started=$SECONDS
if [[ $mode == --test ]]; then
  cmake --workflow --preset windows-tests
  echo "== Windows tests built and run in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s =="
  exit 0
fi
cmake --workflow --preset windows-bench > /dev/null
# Wine kept running between runs, on a display of its own; the prefix made once.
xvfb-run -a -s "-noreset -screen 0 1024x768x24 -nolisten tcp" bash -euc '
  scratch=$(mktemp -d)
  export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" XDG_RUNTIME_DIR=$scratch
  trap "wineserver -k 2> /dev/null; rm -rf \"\$scratch\"" EXIT
  mkdir -p "$WINEPREFIX" && wineserver -p && wineboot -i 2> /dev/null
  echo "Machine: $(nproc) cores; load average $(cut -d" " -f1-3 /proc/loadavg); $(wine --version)"
  build-windows-tests/bench/bench_startup_wine "$1/bench/bench_bare_frame.exe" "$1/citandro.exe" "$2"' \
  bench "$build" "${2:-30}"
