# Shared by the scripts that work in a bare Debian 12 root (debootstrap,
# minbase): source it, then call bare_root_make and bare_root_run. Needs root
# (debootstrap, chroot, unshare) and the network to Debian's mirror.

bare_root_mirror="${TAVLO_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

# Makes a bare Debian 12 in ROOT unless one is there already, with the updates
# and security archives a plain Debian 12 has, and the host's name service.
bare_root_make() { # ROOT
  local root="$1"
  mkdir -p "$root"
  # apt downloads as its own user, who must reach the root's folders.
  chmod 755 "$root"
  if [ ! -x "$root/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$root" "$bare_root_mirror" >"$root.debootstrap.log" 2>&1 || {
      tail -n 30 "$root.debootstrap.log" >&2
      return 1
    }
    rm -f "$root.debootstrap.log"
  fi
  cat >"$root/etc/apt/sources.list" <<SOURCES
deb $bare_root_mirror bookworm main
deb $bare_root_mirror bookworm-updates main
deb ${TAVLO_DEBIAN_SECURITY:-http://deb.debian.org/debian-security} bookworm-security main
SOURCES
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  # The certificate authorities this machine trusts beyond Debian's (a
  # network's own, for its proxy): the root's ca-certificates adds them when
  # it is installed, as it would on a new machine of this network.
  if [ -d /usr/local/share/ca-certificates ]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -rL /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
  fi
  # And the bundle as this machine has it, for node and npm, whatever way
  # the network's own authority came into it.
  if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    mkdir -p "$root/etc/ssl"
    cp -L /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/host-ca-bundle.crt"
  fi
}

# This machine's network settings, passed into the root: proxies and the
# certificate bundle that node and others are told to read.
bare_root_network_vars() {
  local name
  for name in http_proxy https_proxy no_proxy HTTP_PROXY HTTPS_PROXY NO_PROXY; do
    if [ -n "${!name:-}" ]; then
      printf '%s=%s\n' "$name" "${!name}"
    fi
  done
  if [ -f /etc/ssl/certs/ca-certificates.crt ]; then
    printf '%s\n' NODE_EXTRA_CA_CERTS=/etc/ssl/host-ca-bundle.crt \
      npm_config_cafile=/etc/ssl/host-ca-bundle.crt
  fi
}

# Runs a command inside ROOT with a clean environment (plus the NAME=VALUE
# words given before "--"), with /proc and a fresh /dev/shm mounted in a
# private mount namespace, so that nothing stays mounted when it ends.
bare_root_run() { # ROOT [NAME=VALUE ...] -- COMMAND ...
  local root="$1"
  shift
  local vars=()
  while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    vars+=("$1")
    shift
  done
  [ "${1:-}" = "--" ] && shift
  local line
  while IFS= read -r line; do
    vars+=("$line")
  done < <(bare_root_network_vars)
  unshare --mount --propagation private -- sh -c '
    root="$1"; shift
    mount -t proc proc "$root/proc"
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    exec chroot "$root" "$@"' sh "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "${vars[@]}" "$@"
}

# Removes a root made for one run; never crosses into another file system.
bare_root_remove() { # ROOT
  rm -rf --one-file-system "$1"
}
