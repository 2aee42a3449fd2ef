#!/usr/bin/env bash
# The sample disc keeps what the other tests and a first look rely on: a scrolling section 1,
# the catalogue's quirks, pictures of varied sizes and kinds, items without pictures, melodies.
# Usage: quirks.sh SAMPLE_DISC_DIR
set -euo pipefail
disc=$1
status=0
check() {
    local what=$1
    shift
    "$@" || { echo "FAIL: $what" >&2; status=1; }
}

# The record lines in UTF-8 without line ends, and every JPEG's size and kind.
records=$(cat "$disc"/DB/db*.mob | iconv -f CP1251 -t UTF-8 | tr -d '\r')
pictures=$(find "$disc/Data" -type f -iname '*.jpg' -print0 |
    xargs -0 identify -format '%wx%h %[colorspace] %[interlace] %d/%f\n')
count() { grep -c -- "$1" <<<"$2" || true; }

check "section 1 has 41 items, so its list scrolls" [ "$(count '^1@' "$records")" = 41 ]
check "two lines repeated in another file in other letter case" \
    [ "$(awk '{ print tolower($0) }' <<<"$records" | sort | uniq -d | wc -l)" = 2 ]
check "a name with \"&\"" grep -q '^[^@]*@[^@]*&' <<<"$records"
check "lines with more than four fields" [ "$(awk -F@ 'NF > 4' <<<"$records" | wc -l)" -ge 2 ]
check "a fragment spelled in other letter case than its folder" \
    test -d "$disc/Data/Java/Data/chess" -a ! -e "$disc/Data/Java/Data/Chess"
check "a preview named in other letter case" test -f "$disc/Data/Java/Data/Klondike/PIC1.JPG"
check "one greyscale JPEG" [ "$(count ' Gray ' "$pictures")" = 1 ]
check "one progressive JPEG" [ "$(count ' JPEG ' "$pictures")" = 1 ]
for size in 400x300 320x240 240x400 640x480; do
    check "a picture of $size" grep -q "^$size " <<<"$pictures"
done
check "previews of eight sizes or more" \
    [ "$(grep -i 'pic1.jpg\|Resize of' <<<"$pictures" | cut -d' ' -f1 | sort -u | wc -l)" -ge 8 ]
check "an item without a preview" test ! -e "$disc/Data/Java/Data/RoadWars/pic1.jpg" \
    -a -d "$disc/Data/Java/Data/RoadWars"
check "melodies" [ "$(head -c 4 "$disc/Data/MIDI/Folk MIDI/Kalinka/kalinka.mid")" = MThd ]
check "the menu's captions" grep -q 'Народные' <(iconv -f CP1251 -t UTF-8 "$disc/DB/Menu.mob")
exit "$status"
