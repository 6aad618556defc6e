#!/usr/bin/env bash
# Draws the pictures of the about page and the application icon from the SVG
# sources in resources/art with ImageMagick (convert), and writes them into
# resources/. The results are committed, so a build does not need this script;
# run it again after changing a drawing.
#   resources/photo.jpg      230 x 345, the about page's picture
#   resources/logo.jpg       220 x 70, the about page's logo
#   resources/icons/kelmora-<n>.png  the icon in n x n pixels
#   resources/kelmora.ico    the icon for Windows builds (16 to 256 pixels)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
art=$root/resources/art
out=$root/resources
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The picture: an evening sky gradient under the drawing, then a little grain
# and softness so that it reads as a photograph.
convert -size 230x345 gradient:'#3b6ea8-#f3dcb2' "$work/sky.png"
convert -background none "$art/photo.svg" "$work/building.png"
convert "$work/sky.png" "$work/building.png" -composite \
  -attenuate 0.35 +noise Gaussian -blur 0x0.6 \
  -strip -sampling-factor 4:2:0 -quality 88 "$out/photo.jpg"

convert -background white "$art/logo.svg" -flatten \
  -strip -sampling-factor 4:2:0 -quality 92 "$out/logo.jpg"

mkdir -p "$out/icons"
convert -background none -density 384 "$art/icon.svg" -resize 256x256 "$work/icon-256.png"
pngs=()
for size in 16 24 32 48 64 128 256; do
  convert "$work/icon-256.png" -resize "${size}x${size}" -strip \
    "PNG32:$out/icons/kelmora-$size.png"
  pngs+=("$out/icons/kelmora-$size.png")
done
convert "${pngs[@]}" "$out/kelmora.ico"
identify "$out/photo.jpg" "$out/logo.jpg" "$out/kelmora.ico"
