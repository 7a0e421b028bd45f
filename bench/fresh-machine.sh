#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A newcomer's first command on a fresh Debian 12, on two cores: debootstraps bookworm into a
# folder (once; later runs copy it), puts a clone of this repository's HEAD in a fresh copy, and
# times there, pinned to CPUs 0 and 1:
#   - the profile's packages (scripts/install-deps PROFILE) and the make target after them;
#   - for run, the same target once more from a fresh clone, with the packages already there;
# then prints the minutes and the megabytes downloaded (Debian's package archives and lists, and
# npm's tarballs); for test also how many tests passed, and the Node.js of the web tests.
#
#   bench/fresh-machine.sh [TARGET ...]   (run, test, web or cross-test; default: run test)
#
# As root, with debootstrap; FRESH_DIR (default /var/tmp/quorvel-fresh) holds the chroots.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
targets=("$@")
((${#targets[@]} > 0)) || targets=(run test)
fresh=${FRESH_DIR:-/var/tmp/quorvel-fresh}
mirror=${FRESH_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$fresh"

if [[ ! -x $fresh/base/usr/bin/apt-get ]]; then
  rm -rf "$fresh/base"
  echo "fresh: debootstrap bookworm into $fresh/base"
  debootstrap bookworm "$fresh/base" "$mirror" >"$fresh/debootstrap.log" 2>&1 ||
    { tail -n 20 "$fresh/debootstrap.log" >&2; exit 1; }
fi

root=$fresh/root
# Inside the chroot: the newcomer's home, and the clone in it.
home=/srv/newcomer
project=$home/quorvel
unmount() {
  for m in dev/shm dev/pts dev sys proc; do
    if mountpoint -q "$root/$m"; then umount -l "$root/$m"; fi
  done
}
trap unmount EXIT

# A fresh copy of the base system with the special file systems, a resolver and the project.
prepare() {
  unmount
  rm -rf --one-file-system "$root"
  cp -a "$fresh/base" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts devpts "$root/dev/pts"
  mount -t tmpfs shm "$root/dev/shm"
  # The network as this machine reaches it: its resolver, and for npm its certificate authorities.
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  cp /etc/ssl/certs/ca-certificates.crt "$root/etc/host-ca.crt"
  clone
}

clone() {
  rm -rf "$root$project"
  mkdir -p "$root$home"
  git clone --quiet "$repo" "$root$project"
}

# Runs a command in the chroot on two CPUs, with $input as its standard input; prints its seconds.
input=/dev/null
timed() {
  local log=$1 start
  shift
  start=$(date +%s.%N)
  taskset -c 0,1 chroot "$root" /usr/bin/env -i HOME="$home" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    TERM=dumb LANG=C.UTF-8 CMAKE_BUILD_PARALLEL_LEVEL=2 NODE_EXTRA_CA_CERTS=/etc/host-ca.crt \
    "$@" >"$log" 2>&1 <"$input" ||
    { tail -n 30 "$log" >&2; echo "fresh: '$*' failed; its log is $log" >&2; return 1; }
  awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { print end - start }'
}

# Megabytes downloaded so far in the chroot: the package archives apt kept, the lists as fetched
# (apt stores them unpacked; their fetched size is in apt's partial log), npm's cached tarballs.
downloaded() {
  {
    tr -d , <"$fresh/update.log" | sed -nE 's/^Fetched ([0-9.]+) ([kM])B.*/\1 \2/p'
    find "$root/var/cache/apt/archives" "$root$home/.npm/_cacache" -type f \
      \( -name '*.deb' -o -path '*/content-v2/*' \) -printf '%s B\n' 2>/dev/null
  } | awk '{ s += $1 * ($2 == "B" ? 1e-6 : $2 == "k" ? 1e-3 : 1) } END { printf "%.0f", s }'
}

minutes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 60 }'; }

for target in "${targets[@]}"; do
  case $target in
    run | test | web) profile=$target ;;
    cross-test) profile=cross ;;
    *) echo "fresh: no target '$target'" >&2; exit 2 ;;
  esac
  prepare
  # What install-deps' quiet apt-get update fetches: the same update once, from the same lists.
  cp -a "$root/var/lib/apt/lists" "$root/var/lib/apt/lists.fresh"
  chroot "$root" apt-get update >"$fresh/update.log" 2>&1
  rm -rf "$root/var/lib/apt/lists"
  mv "$root/var/lib/apt/lists.fresh" "$root/var/lib/apt/lists"

  # make run starts the terminal calculator here (no display): one key shows that it runs.
  input=/dev/null
  [[ $target != run ]] || { printf 'V\n' >"$fresh/keys" && input=$fresh/keys; }
  deps=$(timed "$fresh/$target-deps.log" "$project/scripts/install-deps" "$profile")
  build=$(timed "$fresh/$target.log" make -C "$project" "$target")
  [[ $target != run ]] || grep -q '^ WT DESIRED ?$' "$fresh/$target.log" ||
    { echo "fresh: make run did not start the calculator (log: $fresh/$target.log)" >&2; exit 1; }
  echo "fresh make $target: $(minutes "$(awk -v a="$deps" -v b="$build" 'BEGIN { print a + b }')")" \
    "min ($(minutes "$deps") installing, $(minutes "$build") building and running)," \
    "$(downloaded) MB downloaded"
  # What the tests said at their end: CTest's count, and the web tests' with the Node.js they had.
  if [[ $target == test ]]; then
    echo "  web tests on Node.js $(chroot "$root" node --version)"
    grep -E '^([0-9]+% tests passed|# (pass|fail) )' "$fresh/$target.log" | sed 's/^/  /'
  fi
  if [[ $target == run ]]; then
    clone
    again=$(timed "$fresh/$target-clone.log" make -C "$project" "$target")
    echo "fresh clone, packages there, make $target: $(minutes "$again") min"
  fi
done
