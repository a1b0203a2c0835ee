#!/usr/bin/env bash
# Redraws the pictures under docs/ from the current build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target tavlo_screenshots
mkdir -p docs
QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox ./build/bin/tavlo_screenshots docs
