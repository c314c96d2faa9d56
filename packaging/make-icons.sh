#!/usr/bin/env bash
# Regenerates the committed icon sizes and the 2x forms of the pixel-art pictures
# in src/resources (needs ImageMagick): whole-number enlargements repeat pixels,
# so they stay sharp; reductions average them. The drawn pictures are drawn at
# both sizes by make-pictures.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
res=$here/src/resources
# No dates in the files, so a regeneration changes nothing.
png=(-strip -depth 8 -define png:exclude-chunks=date,time)

for size in 16 32 48 64 128 256; do
  folder=$here/packaging/icons/hicolor/${size}x${size}/apps
  mkdir -p "$folder"
  if [ "$size" -ge 64 ]; then filter=point; else filter=box; fi
  convert "$res/app_icon.png" -filter $filter -resize ${size}x${size} "${png[@]}" \
          "$folder/org.zel.notebook.png"
done
for picture in app_icon pad_button calendar_button; do
  convert "$res/$picture.png" -filter point -resize 200% "${png[@]}" "$res/$picture@2x.png"
done
"$here/packaging/make-pictures.sh"
# Windows' icon for zel.exe, its data files and setup: every size in one file.
icons=()
for size in 16 32 48 64 128 256; do icons+=("$here/packaging/icons/hicolor/${size}x${size}/apps/org.zel.notebook.png"); done
convert "${icons[@]}" "$here/packaging/windows/zel.ico"
