#!/bin/sh
# Runs the test command (tools/test.sh) inside a fresh minimal Debian 12 root made with
# debootstrap, so that a package the install step forgets fails here instead of on a new
# user's machine. Only the bare root may be cached (TALVERO_ROOT_CACHE, a tarball made by an
# earlier run); everything tools/install-deps.sh installs is installed afresh each time.
#
# As root. The root lives in a temporary directory and its mounts in a mount namespace of
# their own, so nothing is left mounted however the run ends.
#
# Where this machine cannot make such a root at all (no debootstrap, no mirror, mounts not
# allowed) it says so and runs the test command here instead; a test that fails inside the
# root fails this script.
set -e
cd "$(dirname "$0")/.."
src=$(pwd)
suite=bookworm
mirror=${TALVERO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${TALVERO_ROOT_CACHE:-/var/cache/talvero/$suite-minbase.tar}

fallback() {
  echo "test-fresh-debian: cannot make a fresh Debian root here ($1);" >&2
  echo "test-fresh-debian: running the test command on this machine instead." >&2
  exec sh tools/test.sh
}

[ "$(id -u)" = 0 ] || fallback "not root"
if ! command -v debootstrap >/dev/null 2>&1 || ! command -v unshare >/dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  { apt-get update && apt-get install -y --no-install-recommends debootstrap util-linux; } >/dev/null 2>&1 ||
    fallback "debootstrap cannot be installed"
fi
unshare --mount --propagation private true 2>/dev/null || fallback "mount namespaces are not allowed"

work=$(mktemp -d /var/tmp/talvero-root.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT INT TERM
root=$work/root
mkdir "$root"

started=$(date +%s)
if [ -f "$cache" ]; then
  echo "test-fresh-debian: bare $suite root from $cache"
  tar -xpf "$cache" -C "$root"
else
  echo "test-fresh-debian: debootstrap --variant=minbase $suite from $mirror"
  if ! debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1; then
    tail -n 20 "$work/debootstrap.log" >&2
    rm -rf --one-file-system "$root"
    fallback "debootstrap failed"
  fi
  mkdir -p "$(dirname "$cache")"
  tar -cpf "$cache.part" -C "$root" . && mv "$cache.part" "$cache"
fi
echo "test-fresh-debian: bare root ready in $(( $(date +%s) - started )) s"

# The sources exactly as this checkout holds them (tracked and new files, nothing ignored:
# no build tree comes along).
mkdir "$root/src"
if git -C "$src" rev-parse --git-dir >/dev/null 2>&1; then
  git -C "$src" ls-files -z --cached --others --exclude-standard | tar --null --files-from=- -cf - | tar -xf - -C "$root/src"
else
  tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$root/src"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# No daemon starts from a package installed in the root (ser2net's would listen on ports of
# the machine and outlive the run): the tests start their own and stop it.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# In the namespace: /proc, /sys, /dev with its ptys and a fresh /tmp, then the test command
# as a new machine would run it, with no environment carried over from this one.
unshare --mount --propagation private sh -e -c '
  root=$1
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    sh -c "cd /src && sh tools/test.sh"
' sh "$root"
echo "test-fresh-debian: passed in a fresh $suite root in $(( $(date +%s) - started )) s"
