#!/usr/bin/env bash
# Installs every Debian 12 package that the build, the tests, the benchmarks
# and the GUI tests need, and the editor page's npm package. Safe to run again:
# only what is missing is fetched.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsqlite3-dev sqlite3 zlib1g-dev ca-certificates
  libminizip-dev libpoppler-qt6-dev
  libsodium-dev qtkeychain-qt6-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev libxkbcommon-dev
  qt6-webengine-dev qt6-webengine-dev-tools libqt6webenginecore6-bin
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libqt6svg6 qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth imagemagick
  fonts-noto-cjk fonts-dejavu-core adwaita-icon-theme
  python3
  clang libclang-rt-14-dev
  # Packaging: manual page, checks of the menu entry and metainfo, the
  # Debian package and its test on a bare Debian 12 root.
  help2man desktop-file-utils appstream bash-completion dpkg-dev file debootstrap
)

# Node.js and npm serve the editor page only; a machine that already has
# them (for example from another repository) keeps its own.
if ! command -v npm >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all packages present"
else
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The editor package of the HTML editor page, exactly as editor/package-lock.json
# pins it. Fetched again only when it is missing or the lock file changed.
EDITOR_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/editor"
lock_sum="$(sha256sum "$EDITOR_DIR/package-lock.json" | cut -d ' ' -f 1)"
stamp="$EDITOR_DIR/node_modules/.tavlo-lock.sha256"
if [ -f "$EDITOR_DIR/node_modules/jodit/es2021/jodit.min.js" ] && [ -f "$stamp" ] &&
   [ "$(cat "$stamp")" = "$lock_sum" ]; then
  echo "install-deps: editor package present"
else
  echo "install-deps: installing the editor package"
  (cd "$EDITOR_DIR" && npm ci --no-audit --no-fund)
  echo "$lock_sum" > "$stamp"
fi
