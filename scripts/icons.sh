#!/usr/bin/env bash
# Renders the program icon from its SVG source into the PNG sizes and the
# Windows .ico in resources/icons, and the project file's icon
# (application-x-zonewright-project.svg) into the same PNG sizes. Run it
# after changing an SVG and commit the results; the build only embeds and
# installs them.
# Needs: rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
dir=$(cd "$(dirname "$0")/../resources/icons" && pwd)
sizes=(16 22 24 32 48 64 128 256)
pngs=()
for n in "${sizes[@]}"; do
  rsvg-convert -w "$n" -h "$n" "$dir/zonewright.svg" -o "$dir/zonewright-$n.png"
  pngs+=("$dir/zonewright-$n.png")
done
# The 256-pixel image is stored as PNG inside the .ico, the others as bitmaps.
icotool -c -o "$dir/zonewright.ico" "${pngs[@]:0:7}" -r "$dir/zonewright-256.png"
mime=application-x-zonewright-project
for n in "${sizes[@]}"; do
  rsvg-convert -w "$n" -h "$n" "$dir/$mime.svg" -o "$dir/$mime-$n.png"
done
echo "icons written to $dir"
