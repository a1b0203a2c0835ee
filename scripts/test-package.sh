#!/usr/bin/env bash
# Installs the Debian package into a bare Debian 12 root (debootstrap, minbase)
# with apt-get, as a user would on a plain machine, and there runs
# "tavlo-cli info" and starts the desktop program on a virtual display until
# its logon window shows, a member logs in and the main window's editor, once
# used, loads the installed editor page; started on a Chinese system, its logon window
# speaks Chinese. Needs root (debootstrap, chroot) and the network to
# Debian's mirror; the root is made anew each run and removed afterwards.
#
#   scripts/test-package.sh [PACKAGE.deb]   (default: the newest of build/package/)
#
# TAVLO_PACKAGE_ROOT=DIR keeps the root in DIR (made when missing, reused when
# it is there) instead of a temporary one, to repeat the test without
# downloading the base system again.
set -euo pipefail
cd "$(dirname "$0")/.."

deb="${1:-$(ls -t build/package/tavlo-desktop_*.deb 2>/dev/null | head -n 1)}"
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "test-package: no package; run scripts/package.sh first" >&2
  exit 2
fi
deb="$(realpath "$deb")"
. scripts/bare-root.sh
# Bounds of the waits, in seconds.
install_limit=1800
window_limit=180

start=$(date +%s)
step() { echo "test-package: [$(($(date +%s) - start)) s] $*"; }

if [ -n "${TAVLO_PACKAGE_ROOT:-}" ]; then
  root="$TAVLO_PACKAGE_ROOT"
  keep_root=1
else
  root="$(mktemp -d /tmp/tavlo-package-root.XXXXXX)"
  keep_root=0
fi
cleanup() {
  if [ "$keep_root" = 0 ]; then
    bare_root_remove "$root"
  fi
}
trap cleanup EXIT

in_root() {
  bare_root_run "$root" -- "$@"
}

if [ ! -x "$root/usr/bin/apt-get" ]; then
  step "making a bare Debian 12 root in $root"
fi
bare_root_make "$root"

step "installing $(basename "$deb") with apt-get"
cp "$deb" "$root/tmp/"
in_root timeout "$install_limit" apt-get update -q >/dev/null
# Only what the package depends on: it must work without its recommendations.
# The virtual display, the window driver and curl serve this test alone.
in_root timeout "$install_limit" apt-get install -y -q --no-install-recommends \
  "/tmp/$(basename "$deb")" xvfb xauth xdotool curl >"$root/tmp/apt.log" 2>&1 || {
  tail -n 40 "$root/tmp/apt.log" >&2
  exit 1
}
step "installed"

failed=0
check() { # what, command...
  local what="$1"
  shift
  if "$@"; then
    echo "  ok: $what"
  else
    echo "  FAILED: $what" >&2
    failed=1
  fi
}

# The installed files where a desktop looks for them.
for file in \
  /usr/bin/TavloDesktop /usr/bin/tavlo-desktop /usr/bin/tavlo-cli \
  /usr/share/tavlo-desktop/editor/fckeditor_basic.htm \
  /usr/share/tavlo-desktop/editor/jodit.min.js \
  /usr/share/tavlo-desktop/editor/jodit.LICENSE.txt \
  /usr/share/applications/app.tavlo.TavloDesktop.desktop \
  /usr/share/metainfo/app.tavlo.TavloDesktop.metainfo.xml \
  /usr/share/icons/hicolor/scalable/apps/tavlo-desktop.svg \
  /usr/share/icons/hicolor/48x48/apps/tavlo-desktop.png \
  /usr/share/man/man1/tavlo-desktop.1.gz /usr/share/man/man1/TavloDesktop.1.gz \
  /usr/share/man/man1/tavlo-cli.1.gz \
  /usr/share/bash-completion/completions/tavlo-cli; do
  check "$file" test -e "$root$file"
done

step "tavlo-cli info"
info="$(in_root sh -c 'TAVLO_HOME=$(mktemp -d) tavlo-cli info' 2>&1)" && cli=1 || cli=0
echo "$info" | sed 's/^/  | /'
# A fresh data home holds a database with the program's tables.
check "tavlo-cli info made a database" test "$cli" = 1
check "tavlo-cli info counted the tables" grep -Eq '^Tables[[:space:]]+[1-9][0-9]*$' <<<"$info"

step "starting tavlo-desktop on a virtual display"
# A member made with tavlo-cli logs in at the logon window; the main window's
# editor, clicked into, must then load the installed editor page, which the
# browser's debugging port names. As root the browser needs its sandbox off. Each wait
# is bounded; the window titles carry the program's name after their own.
cat >"$root/tmp/gui-test.sh" <<'GUI'
set -u
limit="$1"
export TAVLO_HOME="$(mktemp -d)" QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox \
  QTWEBENGINE_REMOTE_DEBUGGING=127.0.0.1:9339
TAVLO_PASSWORD=secret tavlo-cli user add --name Ann --email ann@example.com --sex female >/dev/null
tavlo-desktop >/tmp/desktop.log 2>&1 &
program=$!
result=0
# The first visible window whose title starts so. xdotool ends with an X
# error when a window goes while it looks (the logon window closing), so the
# search starts again, until the time is up.
find_window() {
  deadline=$(($(date +%s) + limit))
  found=""
  while [ -z "$found" ] && [ "$(date +%s)" -lt "$deadline" ]; do
    found="$(timeout "$limit" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)"
  done
  echo "$found"
}
logon="$(find_window '^Tavlo Logon')"
if [ -n "$logon" ]; then
  echo "  ok: the logon window showed: $(xdotool getwindowname "$logon")"
  # The first member's picture, the password, Enter.
  xdotool mousemove --window "$logon" 140 100 click 1
  xdotool type --window "$logon" secret
  xdotool key --window "$logon" Return
  # The main window's caption carries the chosen item's title first.
  main="$(find_window '^Tavlo Desktop| - Tavlo Desktop')"
  if [ -n "$main" ]; then
    echo "  ok: the main window showed after the logon"
    # The item editor starts its browser when it is first used: a click into
    # its empty page, at the right and low in the window, is that use. Without
    # a window manager nothing maximises the window: it is given a size first.
    timeout 10 xdotool windowsize --sync "$main" 1200 760
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --window "$main" $((WIDTH * 85 / 100)) $((HEIGHT * 3 / 4)) click 1
    if timeout "$limit" sh -c 'until curl -s http://127.0.0.1:9339/json/list |
        grep -q "file:///usr/share/tavlo-desktop/editor/fckeditor_basic.htm"; do sleep 0.5; done'; then
      echo "  ok: the editor loaded the installed editor page"
    else
      echo "  FAILED: the editor page did not load; the browser's pages:" >&2
      curl -s http://127.0.0.1:9339/json/list >&2
      result=1
    fi
  else
    echo "  FAILED: no main window after the logon" >&2
    result=1
  fi
else
  echo "  FAILED: no logon window" >&2
  result=1
fi
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
# On a Chinese system the same window speaks Chinese, from the installed
# catalogue.
LANG=zh_CN.UTF-8 TAVLO_HOME="$(mktemp -d)" tavlo-desktop >>/tmp/desktop.log 2>&1 &
program=$!
# xdotool matches titles by their Latin-1 form: the Chinese is checked apart.
logon="$(find_window '^Tavlo ')"
title="$(if [ -n "$logon" ]; then xdotool getwindowname "$logon"; fi)"
if printf '%s' "$title" | grep -q '^Tavlo 登录'; then
  echo "  ok: in Chinese the logon window showed: $title"
else
  echo "  FAILED: no Chinese logon window: '$title'" >&2
  result=1
fi
kill "$program" 2>/dev/null
wait "$program" 2>/dev/null
exit "$result"
GUI
if ! in_root xvfb-run -a -s "-screen 0 1280x800x24" sh /tmp/gui-test.sh "$window_limit"; then
  echo "  the program said:" >&2
  sed 's/^/  | /' "$root/tmp/desktop.log" >&2 || true
  failed=1
fi

step "done"
if [ "$failed" != 0 ]; then
  echo "test-package: FAILED" >&2
  exit 1
fi
echo "test-package: the package installs on a bare Debian 12 and both programs run"
