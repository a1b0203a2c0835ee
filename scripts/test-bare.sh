#!/usr/bin/env bash
# Runs the README's test command where nothing is installed yet: the tree (what
# git tracks, and new files it does not ignore) is copied into a bare Debian 12
# root made for the run (debootstrap, minbase), and ./scripts/test.sh runs
# there as on a new machine, installing every package it needs. Needs root and
# the network to Debian's mirror and the npm registry.
#
# TAVLO_BARE_ROOT=DIR makes the root in DIR and keeps it afterwards (the tree
# is in DIR/src), for further commands there or to run again without
# downloading the base system.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/bare-root.sh

start=$(date +%s)
step() { echo "test-bare: [$(($(date +%s) - start)) s] $*"; }

if [ -n "${TAVLO_BARE_ROOT:-}" ]; then
  root="$TAVLO_BARE_ROOT"
else
  root="$(mktemp -d /var/tmp/tavlo-bare-root.XXXXXX)"
  trap 'bare_root_remove "$root"' EXIT
fi

step "making a bare Debian 12 root in $root"
bare_root_make "$root"
rm -rf "$root/src"
mkdir -p "$root/src"
git ls-files -z --cached --others --exclude-standard |
  tar --null --ignore-failed-read -T - -cf - | tar -xf - -C "$root/src"
step "running ./scripts/test.sh there"
bare_root_run "$root" -- sh -c 'cd /src && ./scripts/test.sh'
step "passed in a bare Debian 12 root"
