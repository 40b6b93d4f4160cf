#!/usr/bin/env bash
# Renders the main window, and the window beside the live preview, into docs/ without a display.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$root/build}

cmake -S "$root" -B "$build" -G Ninja -DPRISMODA_SCREENSHOT=ON >/dev/null
cmake --build "$build" --target prismoda_screenshot >/dev/null
mkdir -p "$root/docs"
QT_QPA_PLATFORM=offscreen "$build/tools/screenshot/prismoda_screenshot" "$root/docs/window.png" \
    "$root/docs/preview.png"
echo "wrote docs/window.png and docs/preview.png"
