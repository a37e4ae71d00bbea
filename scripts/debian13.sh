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

suite=trixie
# The Debian archive this machine's apt already uses (deb.debian.org if none is named).
mirror=$(sed -n -E 's;^(URIs:[[:space:]]*|deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)(https?://[^[:space:]]+/debian)/?([[:space:]].*)?$;\3;p' \
  /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
security=${mirror%/debian}/debian-security

command -v debootstrap > /dev/null || scripts/install-deps.sh debootstrap > /dev/null

started=$SECONDS
elapsed() { echo "$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }
step() { echo "== Debian 13: $* ($(elapsed) so far) =="; }

# Runs a command in the root, as root, with a clean environment (but for the job
# counts), in mount and process namespaces of its own: the kernel's file systems and the
# throw-away layer are mounted there, and vanish with it, whatever way it ends.
root="" # the root's folder
layer="" # with a throw-away layer over it: the folder with upper/, work/ and root/
in_root() { # command...
  unshare --mount --pid --fork --kill-child -- bash -euc '
    root=$1 layer=$2
    shift 2
    if [[ -n $layer ]]; then
      mount -t overlay overlay -o "lowerdir=$root,upperdir=$layer/upper,workdir=$layer/work" "$layer/root"
      root=$layer/root
    fi
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx" # the root'"'"'s own terminals
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
      CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL" CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL" "$@"' \
    in_root "$root" "$layer" "$@"
}

# --- 1. The Debian 13 root, kept between runs ---------------------------------------------
# How the root is made: change this line, the package list (install-deps.sh and the
# names in common.sh) or the make-up of the sources below, and the root is made again.
recipe="debootstrap --variant=minbase $suite $mirror; $security; install-deps.sh --tests; v2"
key=$( (echo "$recipe"; cat scripts/install-deps.sh scripts/common.sh) | sha256sum | cut -c1-16)
base=$citandro_cache/debian13-$key
if [[ ! -f $base/done ]]; then
  step "making the root in $base (debootstrap from $mirror)"
  rm -rf --one-file-system "$citandro_cache"/debian13-*.partial
  partial=$base.partial
  mkdir -p "$partial"
  t=$SECONDS
  debootstrap --variant=minbase "$suite" "$partial/root" "$mirror" > "$partial/debootstrap.log" 2>&1 || {
    tail -n 30 "$partial/debootstrap.log"
    exit 1
  }
  echo "   debootstrap: $((SECONDS - t)) s"
  cat > "$partial/root/etc/apt/sources.list.d/debian.sources" << SOURCES
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  rm -f "$partial/root/etc/apt/sources.list"
  cp /etc/resolv.conf "$partial/root/etc/resolv.conf" 2> /dev/null || true
  # Packages set up in the root start no services.
  printf '#!/bin/sh\nexit 101\n' > "$partial/root/usr/sbin/policy-rc.d"
  chmod 755 "$partial/root/usr/sbin/policy-rc.d"
  mkdir -p "$partial/root"/{src,dev/pts,dev/shm,root/scripts}
  t=$SECONDS
  cp scripts/install-deps.sh scripts/common.sh "$partial/root/root/scripts/"
  root=$partial/root
  in_root bash -c 'apt-get update -qq && apt-get -y -qq upgrade > /dev/null &&
    /root/scripts/install-deps.sh --tests > /root/install-deps.log 2>&1 || { tail -n 30 /root/install-deps.log; exit 1; }
    apt-get clean'
  rm -rf "$partial/root/root/scripts"
  echo "   packages: $((SECONDS - t)) s"
  touch "$partial/done"
  rm -rf --one-file-system "$citandro_cache"/debian13-????????????????   # roots of older package lists
  mv "$partial" "$base"
else
  step "the root is cached in $base"
fi

# --- 2. A throw-away layer over it, with the sources -----------------------------------------
root=$base/root
layer=$(mktemp -d "$citandro_cache/debian13-run.XXXXXX")
trap 'rm -rf --one-file-system "$layer"' EXIT
trap 'exit 130' INT TERM HUP
mkdir -p "$layer"/{upper/src,work,root}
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
