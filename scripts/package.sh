#!/usr/bin/env bash
# Builds the program and makes its Debian package, build/package/tavlo-desktop_*.deb
# (scripts/test-package.sh tries it on a bare Debian 12).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
# Only what the package holds, not the tests and benchmarks.
cmake --build --preset default --target TavloDesktop tavlo-cli tavlo_editor_page tavlo_guide tavlo_man_pages tavlo_changelog
rm -rf build/package
(cd build && cpack -G DEB -B "$PWD/package")
deb="$(ls build/package/tavlo-desktop_*.deb)"
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Architecture Depends Recommends
