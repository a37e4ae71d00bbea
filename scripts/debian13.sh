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
#      it was made;
#   3. builds the package as the README says (Release, cpack -G DEB), checks it with
#      Debian 13's lintian -I --pedantic, and leaves it in build-debian13/;
#   4. with --test, --e2e or --ci, builds the tests in the same build and runs them.
#   scripts/debian13.sh          the package
#   scripts/debian13.sh --test   the package, then the tests built and run in the root: the
#                                unit and widget tests (offscreen), the install and package
#                                tests (cpack, lintian, appstreamcli, reuse...)
#   scripts/debian13.sh --e2e    all that, and the end-to-end tests too (Xvfb, openbox,
#                                AT-SPI, Wayland, Orca)
#   scripts/debian13.sh --ci     what CI runs (.ci/run): the package and its lintian run,
#                                the unit, widget and package tests, every checker among
#                                them; no end-to-end tests
#   scripts/debian13.sh --shell  a shell in the root, with the sources in /src
# Run as root (debootstrap, chroot and mount need it); it installs debootstrap if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
mode=${1:-package}
case $mode in package | --test | --e2e | --ci | --shell) ;; *)
  echo "usage: $0 [--test | --e2e | --ci | --shell]" >&2
  exit 2
  ;;
esac
if [[ $(id -u) -ne 0 ]]; then
  exec sudo "$0" "$@"
fi

suite=trixie
# The Debian archive this machine's apt already uses (deb.debian.org if none is named).
mirror=$(sed -n -E 's;^(URIs:[[:space:]]*|deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)(https?://[^[:space:]]+/debian)/?([[:space:]].*)?$;\3;p' \
  /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
security=${mirror%/debian}/debian-security

command -v debootstrap > /dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}

started=$SECONDS
elapsed() { echo "$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }
step() { echo "== Debian 13: $* ($(elapsed) so far) =="; }

# --- Mounts, undone on every way out ------------------------------------------------------
mounts=()   # in the order made; undone in reverse
scratch=""
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2> /dev/null || umount -l "${mounts[i]}" 2> /dev/null || true
  done
  mounts=()
  [[ -n $scratch ]] && rm -rf --one-file-system "$scratch"
  scratch=""
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
mount_in() { # root: what a program in the root needs of the kernel
  local root=$1
  mount -t proc proc "$root/proc"
  mounts+=("$root/proc")
  mount -t sysfs sysfs "$root/sys"
  mounts+=("$root/sys")
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mounts+=("$root/tmp")
  mkdir -p "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
  mounts+=("$root/dev/pts")
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx" # the root's own terminals
  mounts+=("$root/dev/ptmx")
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mounts+=("$root/dev/shm")
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2> /dev/null || true
}
in_root() { # root, command...: runs it in the root, as root, with a clean environment
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"
}

# --- 1. The Debian 13 root, kept between runs ---------------------------------------------
cache=${CITANDRO_CACHE:-$HOME/.cache/citandro}
# How the root is made: change this line, the package list or the make-up of
# the sources below, and the root is made again.
recipe="debootstrap --variant=minbase $suite $mirror; $security; install-deps.sh --tests; v1"
key=$( (echo "$recipe"; cat scripts/install-deps.sh) | sha256sum | cut -c1-16)
base=$cache/debian13-$key
if [[ ! -f $base/done ]]; then
  step "making the root in $base (debootstrap from $mirror)"
  rm -rf --one-file-system "$cache"/debian13-*.partial
  partial=$base.partial
  mkdir -p "$partial"
  t=$SECONDS
  debootstrap --variant=minbase "$suite" "$partial/root" "$mirror" > "$partial/debootstrap.log" 2>&1 || {
    tail -n 30 "$partial/debootstrap.log"
    exit 1
  }
  echo "   debootstrap: $((SECONDS - t)) s"
  cat > "$partial/root/etc/apt/sources.list.d/debian.sources" << EOF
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
EOF
  rm -f "$partial/root/etc/apt/sources.list"
  # Packages set up in the root start no services.
  printf '#!/bin/sh\nexit 101\n' > "$partial/root/usr/sbin/policy-rc.d"
  chmod 755 "$partial/root/usr/sbin/policy-rc.d"
  mkdir -p "$partial/root/src"
  t=$SECONDS
  mount_in "$partial/root"
  cp scripts/install-deps.sh "$partial/root/root/install-deps.sh"
  in_root "$partial/root" bash -c 'apt-get update -qq && apt-get -y -qq upgrade > /dev/null &&
    /root/install-deps.sh --tests > /root/install-deps.log 2>&1 || { tail -n 30 /root/install-deps.log; exit 1; }
    apt-get clean'
  cleanup
  rm -f "$partial/root/root/install-deps.sh"
  echo "   packages: $((SECONDS - t)) s"
  touch "$partial/done"
  rm -rf --one-file-system "$cache"/debian13-????????????????   # roots of older package lists
  mv "$partial" "$base"
else
  step "the root is cached in $base"
fi

# --- 2. A throw-away layer over it, with the sources -----------------------------------------
scratch=$(mktemp -d "$cache/debian13-run.XXXXXX")
mkdir "$scratch"/{upper,work,root}
mount -t overlay overlay -o "lowerdir=$base/root,upperdir=$scratch/upper,workdir=$scratch/work" "$scratch/root"
mounts+=("$scratch/root")
root=$scratch/root
mount_in "$root"
# The files git knows, committed or not: what a clean checkout holds, without the
# build folders (and reuse lint sees the same files as in a checkout).
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [[ -e $f ]] && printf '%s\0' "$f"
done | tar -C "$top" --null -T - -cf - | tar -C "$root/src" -xf -
# Checks that the install step has nothing more to install in a root made by it, and
# that the sources say it on this release as they do on Debian 12.
in_root "$root" /src/scripts/install-deps.sh --tests

if [[ $mode == --shell ]]; then
  step "a shell in the root; the sources are in /src"
  chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -l || true
  exit 0
fi

# --- 3. The package, as the README makes it -------------------------------------------------
# With the tests, one Release build serves both: the package holds the same files, as
# the tests are not installed.
tests=OFF
[[ $mode == package ]] || tests=ON
step "building (Qt $(in_root "$root" dpkg-query -W -f='${Version}' qt6-base-dev), tests $tests) and the package"
t=$SECONDS
in_root "$root" bash -euc '
  cmake -S /src -B /build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$1 > /build.log
  cmake --build /build -j2 >> /build.log 2>&1 || { tail -n 40 /build.log; exit 1; }
  cd /build && cpack -G DEB > /dev/null' build "$tests"
echo "   built in $((SECONDS - t)) s"
mkdir -p "$top/build-debian13"
deb=$(cd "$root/build" && ls citandro_*.deb)
cp "$root/build/$deb" "$top/build-debian13/"
failed=()
# As a packager runs it: not as root (lintian says so).
echo "   lintian -I --pedantic $deb (Debian 13's lintian $(in_root "$root" dpkg-query -W -f='${Version}' lintian)):"
lint=$(in_root "$root" setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp \
  lintian -I --pedantic "/build/$deb" 2>&1) || failed+=("lintian")
if [[ -n $lint ]]; then
  echo "$lint" | sed 's/^/   /'
  failed+=("lintian")
else
  echo "   nothing to report"
fi
step "package in build-debian13/$deb"
if [[ $mode == package ]]; then
  [[ ${#failed[@]} -eq 0 ]] || { echo "== Debian 13: FAILED: lintian has something to say =="; exit 1; }
  exit 0
fi

# --- 4. The tests -----------------------------------------------------------------------------
# The end-to-end tests start the real program on a display of their own (Xvfb, weston).
e2e='^test_(e2e|e2e_openbox|e2e_kinds|accessibility|wayland|orca|orca_es)$'
t=$SECONDS
status=0
if [[ $mode == --ci ]]; then
  step "running the unit, widget and package tests (every checker among them)"
  in_root "$root" bash -c 'cd /build && ctest --output-on-failure -j2 -L "^(unit|gui|package)$"' || status=$?
else
  if [[ $mode == --e2e ]]; then
    step "running every test"
    select=()
  else
    step "running the unit, widget and package tests"
    select=(-E "$e2e")
  fi
  in_root "$root" bash -c 'cd /build && ctest --output-on-failure "$@"' ctest "${select[@]}" || status=$?
fi
echo "   tests ran in $((SECONDS - t)) s"
[[ $status -eq 0 ]] || failed+=("tests")
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "== Debian 13: FAILED: $(printf '%s\n' "${failed[@]}" | sort -u | xargs) ($(elapsed)) =="
  exit 1
fi
step "built, tested and packaged, every check run"
