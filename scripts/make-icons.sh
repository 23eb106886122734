#!/usr/bin/env bash
# Makes the PNG sizes of the icon from its SVG (Debian package librsvg2-bin). The PNG files are
# committed; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../data/icons/hicolor"

for size in 16 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --output "${size}x${size}/apps/slau.png" \
    scalable/apps/slau.svg
done
