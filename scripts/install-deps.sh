#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Citandro needs that this machine lacks.
#   scripts/install-deps.sh          to build and run
#   scripts/install-deps.sh --tests  to build and run every test as well
# Further package names, after the option if any, are installed too when missing (the
# Windows and browser builds name theirs).
set -euo pipefail
tests=false
if [[ "${1:-}" == "--tests" ]]; then tests=true; shift; fi

source "$(dirname "$0")/common.sh"

packages=(
  cmake g++ ninja-build      # the build (CMakePresets.json names Ninja)
  make                       # test_buildflags configures Unix Makefiles
  qt6-base-dev               # Qt 6 Widgets and Qt Test (brings moc, rcc and the xcb plugin)
  libxcb1-dev                # xcb: the desktop hints Qt has no call for (toolkit/taskbar.cpp)
  "$translations_package"    # Qt's own texts in Spanish
  "$(liberation_here)"       # Liberation Sans: the metrics of Arial
  dpkg-dev                   # dpkg-buildflags: Debian's flags for a Release build;
                             # dpkg-shlibdeps: the Debian package's dependencies (cpack -G DEB)
  file                       # cpack -G DEB tells the programs it strips and reads by it
)
if $tests; then
  packages+=(
    xvfb xauth               # a display for the end-to-end tests
    openbox                  # a real window manager for the end-to-end tests on a desktop
    x11-utils                # xprop: what a window tells the desktop (taskbar, minimized)
    xdotool                  # drives the program by keyboard
    xclip                    # reads the clipboard from another process
    imagemagick              # screenshots
    dbus-daemon              # dbus-run-session: a session bus for the accessibility test
    at-spi2-core             # the accessibility bus and its registry, started on that bus
    python3-pyatspi          # reads the program through the accessibility bus, as a screen reader does
    orca                     # the screen reader whose speech the Orca test checks (its debug log)
    speech-dispatcher        # the speech server Orca talks to
    speech-dispatcher-espeak-ng espeak-ng  # the voice it speaks with (into ALSA's null device)
    procps                   # pgrep: Orca looks for another Orca before it starts
    locales                  # localedef and es_ES: the Orca test runs Orca in Spanish too
    weston                   # a Wayland compositor (headless) for the test with no X server at all;
                             # weston-screenshooter takes its picture
    qt6-wayland              # Qt's Wayland plugin: the program runs natively on Wayland
    binutils-mingw-w64-i686  # windres: compiles the Windows version record to check it
    desktop-file-utils       # desktop-file-validate: checks the installed launcher
    appstream                # appstreamcli: checks the installed AppStream description
    lintian                  # checks the Debian package
    man-db groff-base        # man --warnings: checks the manual pages
    reuse                    # reuse lint: every source file says its licence
    libreoffice-writer-nogui # a word processor: where the 7th edition's copied italics are pasted
  )
fi

packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
