#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, tests and packages Citandro for Debian 13 (trixie, Qt 6.8) on this Debian
# machine, in a Debian 13 root made with debootstrap from the Debian archive this
# machine's apt uses:
#   1. makes the root once and installs in it what Citandro's build and tests need, with
#      the project's own scripts/install-deps.sh --tests; the root is kept outside this
#      folder (~/.cache/citandro/, or $CITANDRO_CACHE), under a name that carries a hash
#      of that package list and of how the root is made, so a change to either makes it
#      again;
#   2. every run works in a throw-away layer over the kept root (overlayfs), with a copy
#      of the sources (the files git knows, committed or not), so the kept root stays as
#      it was made; each command runs in mount and process namespaces of its own
#      (unshare), so what is mounted for it, and what it starts, ends with it;
#   3. builds the package as the README says (cmake --workflow --preset release), checks
#      it with Debian 13's lintian -I --pedantic and leaves it in build-debian13/;
#   4. with --ci or --e2e, one Release build with its tests serves both (the package holds
#      the same files: tests are not installed): cmake --workflow --preset debian13.
#   scripts/debian13.sh          the package
#   scripts/debian13.sh --ci     what CI runs (.ci/run): the package and every check of
#                                it, the unit, widget and package tests
#   scripts/debian13.sh --e2e    all that, and every other test too (Xvfb, openbox,
#                                AT-SPI, Wayland, Orca, the robustness test)
#   scripts/debian13.sh --shell  a shell in the root, with the sources in /src
# Run as root (debootstrap, unshare and mount need it); it installs debootstrap if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
mode=${1:-package}
case $mode in package | --ci | --e2e | --shell) ;; *)
  echo "usage: $0 [--ci | --e2e | --shell]" >&2
  exit 2
  ;;
esac
if [[ $(id -u) -ne 0 ]]; then
  exec sudo "$0" "$@"
fi
source scripts/common.sh

source scripts/debian13-root.sh

started=$SECONDS
elapsed() { echo "$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }
step() { echo "== Debian 13: $* ($(elapsed) so far) =="; }

# --- 1. The Debian 13 root, kept between runs (scripts/debian13-root.sh) -------------------
debian13_root

# --- 2. A throw-away layer over it, with the sources -----------------------------------------
debian13_layer
mkdir -p "$layer/upper/src"
# The files git knows, committed or not: what a clean checkout holds, without the
# build folders (and reuse lint sees the same files as in a checkout).
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [[ -e $f ]] && printf '%s\0' "$f"
done | tar -C "$top" --null -T - -cf - | tar -C "$layer/upper/src" -xf -
# Checks that the install step has nothing more to install in a root made by it, and
# that the sources say it on this release as they do on Debian 12.
in_root /src/scripts/install-deps.sh --tests

if [[ $mode == --shell ]]; then
  step "a shell in the root; the sources are in /src"
  in_root bash -l || true
  exit 0
fi

# --- 3. The build, its tests and the package ------------------------------------------------
workflow=release
[[ $mode == package ]] || workflow=debian13
step "cmake --workflow --preset $workflow (Qt $(in_root dpkg-query -W -f='${Version}' qt6-base-dev))"
t=$SECONDS
status=0
in_root bash -c 'cd /src && cmake --workflow --preset "$1"' workflow "$workflow" || status=$?
echo "   built$([[ $workflow == release ]] || echo ', tested') and packaged in $((SECONDS - t)) s"
if [[ $mode == --e2e && $status -eq 0 ]]; then
  step "every other test: ctest --preset debian13-e2e"
  in_root bash -c 'cd /src && ctest --preset debian13-e2e' || status=$?
fi
failed=()
[[ $status -eq 0 ]] || failed+=("the build or its tests")
folder=/src/build-$workflow # the preset's binaryDir
[[ $workflow == release ]] || folder=/build-$workflow
debs=("$layer/upper$folder"/citandro_*.deb)
if [[ -f ${debs[0]} ]]; then
  deb=${debs[0]##*/}
  mkdir -p "$top/build-debian13"
  cp "${debs[0]}" "$top/build-debian13/"
  # As a packager runs it: not as root (lintian says so).
  echo "   lintian -I --pedantic $deb (Debian 13's lintian $(in_root dpkg-query -W -f='${Version}' lintian)):"
  lint=$(in_root setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp \
    lintian -I --pedantic "$folder/$deb" 2>&1) || failed+=("lintian")
  if [[ -n $lint ]]; then
    echo "$lint" | sed 's/^/   /'
    failed+=("lintian")
  else
    echo "   nothing to report"
  fi
  step "package in build-debian13/$deb"
fi
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "== Debian 13: FAILED: $(printf '%s\n' "${failed[@]}" | sort -u | xargs) ($(elapsed)) =="
  exit 1
fi
step "built, tested and packaged, every check run"
