# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/windows.sh and scripts/web.sh: builds a static Qt (qtbase) for another
# platform from Debian's own qt6-base source package, of the version the Linux build uses,
# into a cache folder. The caller sets:
#   qt_platform  what it is for, as the messages say it ("Windows", "the browser")
#   qt_version   the Debian version of qt6-base (dpkg-query -W qt6-base-dev)
#   qt_prefix    where Qt is installed; qt_options, qt_patches; toolchain (CMake's)
#   cache, options_hash, mode (the script's option)
# having sourced scripts/common.sh (as_root; the job count),
# and then calls qt_ready.

# The cached Qt, or one built now. With --cached it only says whether Qt is there (its
# folder printed, or a failure) and ends the script; with --qt it ends it once Qt is there.
qt_ready() {
  local config=$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake
  if [[ $mode == --cached ]]; then
    [[ -f $config ]] && echo "$qt_prefix" && exit 0
    exit 1
  fi
  [[ -f $config ]] || build_qt
  echo "Qt for $qt_platform: $qt_prefix"
  if [[ $mode == --qt ]]; then exit 0; fi
}

build_qt() {
  local started=$SECONDS work=$cache/qt-build-$options_hash
  echo "== Building Qt $qt_version for $qt_platform (static) into $qt_prefix =="
  echo "   (about 15 minutes on two free cores, once; later runs reuse it)"
  rm -rf "$work" && mkdir -p "$work"
  if ! (cd "$work" && apt-get source -qq --only-source "qt6-base=$qt_version" > /dev/null 2>&1); then
    # The system's own archive, as a source entry, when the machine has none.
    echo "Adding a deb-src entry for the system's own archive"
    local list=/etc/apt/sources.list.d/citandro-deb-src.list
    grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' > /tmp/citandro-deb-src.list || true
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >> /tmp/citandro-deb-src.sources
      "${as_root[@]}" cp /tmp/citandro-deb-src.sources /etc/apt/sources.list.d/citandro-deb-src.sources
    fi
    [[ -s /tmp/citandro-deb-src.list ]] && "${as_root[@]}" cp /tmp/citandro-deb-src.list "$list"
    rm -f /tmp/citandro-deb-src.list /tmp/citandro-deb-src.sources
    "${as_root[@]}" apt-get update -qq
    (cd "$work" && apt-get source -qq --only-source "qt6-base=$qt_version" > /dev/null)
  fi
  local src=("$work"/qt6-base-*/)
  for p in "${qt_patches[@]}"; do patch -s -d "${src[0]}" -p1 < "$p"; done
  cmake -S "${src[0]}" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix.tmp" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}" > "$work/configure.log" 2>&1 || { tail -40 "$work/configure.log"; exit 1; }
  echo "   configured in $((SECONDS - started)) s; building"
  # Ninja's progress, one line every 50 steps, so a long build shows it is moving.
  cmake --build "$work/build" | awk '/^\[[0-9]+\/[0-9]+\]/ { split($1, s, "/"); n = substr(s[1], 2); if (n % 50 == 0 || n == substr(s[2], 1, length(s[2]) - 1)) { print "   " $1; fflush() } } /FAILED:| error: / { print; fflush() }'
  cmake --install "$work/build" > /dev/null
  rm -rf "$qt_prefix" && mv "$qt_prefix.tmp" "$qt_prefix"
  rm -rf "$work"
  local took=$((SECONDS - started))
  echo "== Qt for $qt_platform built in $((took / 60)) min $((took % 60)) s =="
}
