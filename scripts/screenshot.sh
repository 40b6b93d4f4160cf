#!/usr/bin/env bash
# Renders the main window, the window beside the live preview, the window in two colour schemes
# and the preview with normal vision beside deuteranopia, into docs/ without a display.
# Builds the screenshot tool with the screenshot preset, in build-screenshot.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

cmake --preset screenshot >/dev/null
cmake --build --preset screenshot >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen build-screenshot/tools/screenshot/prismoda_screenshot docs/window.png \
    docs/preview.png docs/schemes.png docs/preview-vision.png
echo "wrote docs/window.png, docs/preview.png, docs/schemes.png and docs/preview-vision.png"
