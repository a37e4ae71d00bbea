# SPDX-FileCopyrightText: 2026 The Citandro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/debian13.sh and scripts/web.sh, as root, after scripts/common.sh: the
# Debian 13 root both build in, made once and kept, and the way to run a command in it.
#   debian13_root            makes the root if it is not kept yet; sets $root
#   debian13_layer           a throw-away layer over the root (overlayfs), removed when the
#                            script ends; sets $layer
#   in_root command...       runs a command in the root (in the layer, once there is one),
#                            as root, in mount and process namespaces of its own (unshare):
#                            what is mounted for it, and what it starts, ends with it.
#                            Each folder of $binds ("host:inside" pairs) is mounted in it.
# The root holds what scripts/install-deps.sh --tests installs there, and the compiler of
# the browser build (web_packages in common.sh).

suite=trixie
# The Debian archive this machine's apt already uses (deb.debian.org if none is named).
mirror=$(sed -n -E 's;^(URIs:[[:space:]]*|deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)(https?://[^[:space:]]+/debian)/?([[:space:]].*)?$;\3;p' \
  /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
security=${mirror%/debian}/debian-security

root=""  # the root's folder
layer="" # with a throw-away layer over it: the folder with upper/, work/ and root/
binds=() # host:inside folders mounted in the root for each command

in_root() { # command...
  unshare --mount --pid --fork --kill-child -- bash -euc '
    root=$1 layer=$2 binds=$3
    shift 3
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
    for bind in $binds; do
      mkdir -p "$root/${bind#*:}"
      mount --bind "${bind%%:*}" "$root/${bind#*:}"
    done
    exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
      CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL" CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL" \
      CITANDRO_JOBS="$CMAKE_BUILD_PARALLEL_LEVEL" "$@"' \
    in_root "$root" "$layer" "${binds[*]}" "$@"
}

# How the root is made: change this line, the package lists (install-deps.sh and the
# names in common.sh) or the make-up of the sources below, and the root is made again.
debian13_root() {
  local recipe="debootstrap --variant=minbase $suite $mirror; $security; install-deps.sh --tests ${web_packages[*]}; v3"
  local key base
  key=$( (echo "$recipe"; cat scripts/install-deps.sh scripts/common.sh) | sha256sum | cut -c1-16)
  base=$citandro_cache/debian13-$key
  root=$base/root
  if [[ -f $base/done ]]; then
    echo "== Debian 13: the root is cached in $base =="
    return
  fi
  command -v debootstrap > /dev/null || scripts/install-deps.sh debootstrap > /dev/null
  echo "== Debian 13: making the root in $base (debootstrap from $mirror) =="
  rm -rf --one-file-system "$citandro_cache"/debian13-*.partial
  local partial=$base.partial t=$SECONDS
  mkdir -p "$partial"
  debootstrap --variant=minbase "$suite" "$partial/root" "$mirror" > "$partial/debootstrap.log" 2>&1 || {
    tail -n 30 "$partial/debootstrap.log"
    exit 1
  }
  echo "   debootstrap: $((SECONDS - t)) s"
  cat > "$partial/root/etc/apt/sources.list.d/debian.sources" << SOURCES
Types: deb deb-src
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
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
    /root/scripts/install-deps.sh --tests "$@" > /root/install-deps.log 2>&1 || { tail -n 30 /root/install-deps.log; exit 1; }
    apt-get clean' packages "${web_packages[@]}"
  rm -rf "$partial/root/root/scripts"
  echo "   packages: $((SECONDS - t)) s"
  touch "$partial/done"
  rm -rf --one-file-system "$citandro_cache"/debian13-????????????????   # roots of older package lists
  mv "$partial" "$base"
  root=$base/root
}

debian13_layer() {
  layer=$(mktemp -d "$citandro_cache/debian13-run.XXXXXX")
  trap 'rm -rf --one-file-system "$layer"' EXIT
  trap 'exit 130' INT TERM HUP
  mkdir -p "$layer"/{upper,work,root}
}
