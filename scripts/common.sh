# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts (install-deps.sh, start.sh, test.sh, bench.sh, windows.sh,
# web.sh, debian13.sh): what they share, each written once. cmake/install.cmake reads
# the package names below too, from their NAME=VALUE lines: keep those lines that simple.

# --- Debian package names that the scripts and the package share ---------------------------
# Liberation Sans 2, the faces with the metrics of Arial: fonts-liberation from Debian 13
# on (fonts-liberation2 is only a transitional name for it there); on Debian 12 and
# Ubuntu 24.04 it is fonts-liberation2, as their fonts-liberation is the old version 1.
liberation_package=fonts-liberation
liberation_package_before_debian13=fonts-liberation2
liberation_version=1:2
# Qt's own texts in Spanish (qtbase_es.qm): the Linux program loads them, the Windows
# program and the page carry them inside.
translations_package=qt6-translations-l10n
# Qt's X11 platform plugin, which Qt's own packages only recommend.
platform_plugins_package=qt6-qpa-plugins
# What the browser build takes from Debian 13, in the root it is built in
# (scripts/web.sh): the compiler, fontTools for the faces it carries, and brotli and
# zopfli for the page's compressed copies.
web_packages=(emscripten python3-fonttools brotli zopfli)

# The name of the faces' package on this machine's release.
liberation_here() {
  case $(. /etc/os-release && echo "${VERSION_CODENAME:-}") in
  bookworm | bullseye | noble | jammy) echo "$liberation_package_before_debian13" ;;
  *) echo "$liberation_package" ;;
  esac
}

# --- Root, for apt-get and the rest: the user is root, or sudo makes them so -------------
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)

# --- How many jobs: every build and every test run takes it from here ---------------------
# The builds use each core; the tests one more, since the end-to-end tests mostly wait for
# a display, a window manager or a screen reader. CITANDRO_JOBS sets it by hand (a shared
# machine); CMake and CTest read these two variables by themselves.
citandro_jobs=${CITANDRO_JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$citandro_jobs
export CTEST_PARALLEL_LEVEL=$((citandro_jobs + 1))

# --- Where the cross Qts and the Debian 13 root are kept ----------------------------------
citandro_cache=${CITANDRO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/citandro}
