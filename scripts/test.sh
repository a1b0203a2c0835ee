#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests headless.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Cheap, so first: an include running up the layers fails before any build.
python3 scripts/check_layers.py
cmake --preset default
cmake --build --preset default
export QT_QPA_PLATFORM=offscreen
export QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox
ctest --preset default
