#!/usr/bin/env bash
# Draws the program's icon (resources/icons/tavlo-desktop.svg, the one the
# windows show) as the PNG sizes of the hicolor theme, into packaging/icons/.
# Run it after changing the SVG, and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "render-icons: needs rsvg-convert (librsvg2-bin)" >&2; exit 2; }
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" resources/icons/tavlo-desktop.svg \
    -o "packaging/icons/tavlo-desktop-$size.png"
done
