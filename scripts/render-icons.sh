#!/usr/bin/env bash
# Renders the program's icon, packaging/com.kelvado.Prismoda.svg, into the PNG files of
# packaging/icons/NxN/, one per size the icon theme and the window use, and optimises them
# losslessly. The SVG's checksum goes into packaging/icons/source.sha256, so a test can tell
# when the PNG files no longer come from the SVG. Run it after every change of the SVG and
# commit the result.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root/packaging"

"$root/scripts/ensure-packages.sh" librsvg2-bin optipng

app_id=com.kelvado.Prismoda
# The same sizes as PRISMODA_ICON_SIZES in CMakeLists.txt.
sizes=(16 22 24 32 48 64 128 256)

rm -rf icons
for size in "${sizes[@]}"; do
    mkdir -p "icons/${size}x$size"
    out=icons/${size}x$size/$app_id.png
    rsvg-convert --width "$size" --height "$size" --format png --output "$out" "$app_id.svg"
    optipng -quiet -o7 -strip all "$out"
done
sha256sum "$app_id.svg" >icons/source.sha256
echo "wrote $(ls icons/*/*.png | wc -l) PNG files into packaging/icons"
