#!/usr/bin/env bash
# Renders the main window, the window beside the live preview, the window in two colour schemes,
# the preview with normal vision beside deuteranopia, and the preview on the sound of a chord
# with a kick drum and a hi-hat, made here with sox, into docs/ without a display.
# Builds the screenshot tool with the screenshot preset, in build-screenshot.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

cmake --preset screenshot >/dev/null
cmake --build --preset screenshot >/dev/null
mkdir -p docs
sound=$(mktemp -d)
trap 'rm -rf "$sound"' EXIT
# Four seconds at 120 beats a minute: an A major chord of triangle waves, a kick on every beat and
# a hi-hat on every half beat.
sox -n -r 48000 -c 5 "$sound/chord5.wav" synth 4 triangle 110 triangle 164.81 triangle 220 \
    triangle 277.18 triangle 329.63
sox "$sound/chord5.wav" "$sound/chord.wav" remix - lowpass 3000
sox -n -r 48000 -c 1 "$sound/kick.wav" synth 0.5 sine 150:45 fade q 0.002 0.5 0.45 repeat 7
sox -n -r 48000 -c 1 "$sound/hat.wav" synth 0.25 whitenoise fade q 0.001 0.25 0.22 \
    highpass 7000 repeat 15
sox -m -v 0.3 "$sound/chord.wav" -v 0.6 "$sound/kick.wav" -v 0.05 "$sound/hat.wav" \
    "$sound/beat.wav" gain -n -1
QT_QPA_PLATFORM=offscreen build-screenshot/tools/screenshot/prismoda_screenshot docs/window.png \
    docs/preview.png docs/schemes.png docs/preview-vision.png docs/preview-sound.png \
    "$sound/beat.wav"
echo "wrote docs/window.png, docs/preview.png, docs/schemes.png, docs/preview-vision.png and" \
    "docs/preview-sound.png"
