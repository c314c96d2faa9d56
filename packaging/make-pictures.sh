#!/usr/bin/env bash
# Draws the cover's, the settings page's and the graph's pictures in
# src/resources at 1x and at 2x ("name@2x.png") from one description each
# (needs ImageMagick and fonts-ipafont), so that the two forms match and the 2x
# one has curves and text drawn at its own resolution, not enlarged pixels.
set -euo pipefail
export LC_ALL=C # decimal points, whatever the desktop's language
here=$(cd "$(dirname "$0")/.." && pwd)
res=$here/src/resources
# No dates in the files, so a regeneration changes nothing.
png=(-strip -depth 8 -define png:exclude-chunks=date,time)

# Coordinates below are the 1x picture's, with pixel centres on whole numbers
# as -draw counts them; at scale s a centre x lands on s*x + (s-1)/2, the
# middle of its s-by-s block. dx, dy: where the drawn image starts at 1x.
place() { # scale [dx dy]
  awk -v s="$1" -v dx="${2:-0}" -v dy="${3:-0}" \
      'BEGIN { o = (s - 1) / 2; printf "affine %s,0,0,%s,%s,%s", s, s, o - s * dx, o - s * dy }'
}

# The sun's rays: bars every 30 degrees from the sun's centre, as a polygon each.
rays() { # cx cy inner outer halfWidth firstAngle count
  awk -v cx="$1" -v cy="$2" -v r0="$3" -v r1="$4" -v w="$5" -v a0="$6" -v n="$7" 'BEGIN {
    pi = atan2(0, -1)
    for (k = 0; k < n; ++k) {
      a = (a0 + 30 * k) * pi / 180; ux = sin(a); uy = -cos(a); px = -uy; py = ux
      printf "polygon %.2f,%.2f %.2f,%.2f %.2f,%.2f %.2f,%.2f ",
        cx + r0 * ux - w * px, cy + r0 * uy - w * py, cx + r1 * ux - w * px, cy + r1 * uy - w * py,
        cx + r1 * ux + w * px, cy + r1 * uy + w * py, cx + r0 * ux + w * px, cy + r0 * uy + w * py
    }
  }'
}

# Twelve hour marks round the clock face.
marks() { # cx cy radius dotRadius
  awk -v cx="$1" -v cy="$2" -v r="$3" -v d="$4" 'BEGIN {
    pi = atan2(0, -1)
    for (k = 0; k < 12; ++k) {
      x = cx + r * sin(k * pi / 6); y = cy - r * cos(k * pi / 6)
      printf "circle %.2f,%.2f %.2f,%.2f ", x, y, x + d, y
    }
  }'
}

paper='#FFFFC0' # the cover's pale yellow

cover_title() { # scale output
  local s=$1
  convert -size $((308 * s))x$((40 * s)) xc:"$paper" \
    -font IPAMincho -pointsize $((28 * s)) -fill '#102060' -gravity north \
    -annotate +0+$((5 * s)) '奉仕の記録帳' +gravity \
    -fill none -stroke '#C08030' -strokewidth 2 -draw "$(place "$s") line 5,37 302,37" -alpha off \
    "${png[@]}" "$2"
}

deco_flower() {
  local s=$1
  convert -size $((84 * s))x$((77 * s)) xc:"$paper" -draw "$(place "$s")
    fill #F4A0B0 circle 42,20 42,5.5 circle 62,36 76.5,36 circle 54,58 54,72.5
                 circle 30,58 30,72.5 circle 22,36 7.5,36
    fill #F8D040 circle 42,40 42,29.5" "${png[@]}" "$2"
}

deco_leaves() {
  local s=$1
  convert -size $((84 * s))x$((77 * s)) xc:"$paper" -draw "$(place "$s")
    fill #80C080 ellipse 30,40 26.5,12.5 0,360 ellipse 56,30 23.5,10.5 0,360
    fill none stroke #408040 stroke-width 2 line 6,71 78.5,7.5" "${png[@]}" "$2"
}

deco_star() {
  local s=$1
  convert -size $((84 * s))x$((77 * s)) xc:"$paper" -draw "$(place "$s")
    fill #A0C8F0 polygon 42,3.5 52,29.5 80.5,29.5 59,46 66.5,72.5 42,56.5
                         17.5,72.5 25,46 3.5,29.5 32,29.5" "${png[@]}" "$2"
}

deco_tulip() {
  local s=$1
  convert -size $((84 * s))x$((121 * s)) xc:"$paper" -draw "$(place "$s")
    fill #F0A040 circle 42,28 42,7.5
    fill #FFE080 circle 42,28 42,17.5
    fill none stroke #408040 stroke-width 3.4 line 42.2,48 42.2,121.5
    fill #80C080 stroke none ellipse 54,64 14.5,6.5 0,360 ellipse 30,80 14.5,6.5 0,360" \
    "${png[@]}" "$2"
}

deco_ring() {
  local s=$1
  convert -size $((52 * s))x$((53 * s)) xc:"$paper" -draw "$(place "$s")
    fill #C0A0E0 circle 26,26 26,3.5
    fill $paper circle 26,26 26,13.5
    fill #C0A0E0 circle 26,26 26,19.5" "${png[@]}" "$2"
}

# A sunrise over a path in a brown frame two pixels wide: sky and grass are
# drawn inside the frame, so the drawing starts at (2, 2).
about_picture() {
  local s=$1
  convert -size $((101 * s))x$((61 * s)) 'gradient:rgb(255,235,168)-rgb(255,206,138)' \
    -draw "$(place "$s" 2 2)
      fill #FFAA3C $(rays 52 58 18 37 4.6 -81.7 6)
      fill #FF8C00 circle 52,58 52,32.5
      fill #FFC828 circle 52,58 52,40.5" \
    \( -size $((101 * s))x$((33 * s)) 'gradient:rgb(118,168,89)-rgb(74,124,62)' \) -append \
    -draw "$(place "$s" 2 2) fill #DCC896 polygon 49.5,62.5 54.5,62.5 73.5,95.5 30.5,95.5" \
    -bordercolor '#783C14' -border $((2 * s)) -alpha off "${png[@]}" "$2"
}

# An open book on a transparent ground: pages with lines of text either side of
# the spine, on a cover that bends under them.
graph_book() {
  local s=$1 lines='' k
  for k in 0 1 2 3 4 5; do
    lines+="line 40,$((20 + 7 * k)).6 14.5,$((27 + 7 * k)) line 44,$((20 + 7 * k)).6 69.5,$((27 + 7 * k)) "
  done
  convert -size $((84 * s))x$((77 * s)) xc:none -draw "$(place "$s")
    fill #FAF8EB polygon 7.5,28.5 42,20 76.5,28.5 76.5,58.5 42,62 7.5,58.5
    fill none stroke #788CC8 stroke-width 1.2 $lines
    fill #963C28 stroke none polygon 5.5,58.5 42,62 78.5,58.5 78.5,62.5 42,66.5 5.5,62.5
    fill none stroke #A07850 stroke-width 3 line 42,19.5 42,62.5" "${png[@]}" "$2"
}

# A clock face at about ten past ten on a transparent ground.
graph_clock() {
  local s=$1
  convert -size $((84 * s))x$((66 * s)) xc:none -draw "$(place "$s")
    fill #FFFCE6 stroke #3C5AA0 stroke-width 3 circle 41.5,33 41.5,7.5
    fill #3C5AA0 stroke none $(marks 41.5 33 21 1.8)
    fill none stroke #C82828 stroke-linecap round stroke-width 3.4 line 41.5,33.5 30.5,25
    stroke-width 2.4 line 41.5,33 53.5,19.5" "${png[@]}" "$2"
}

for picture in cover_title deco_flower deco_leaves deco_star deco_tulip deco_ring \
               about_picture graph_book graph_clock; do
  "$picture" 1 "$res/$picture.png"
  "$picture" 2 "$res/$picture@2x.png"
done
