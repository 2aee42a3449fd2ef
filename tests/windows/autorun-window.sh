#!/usr/bin/env bash
# autorun.exe under Wine on a virtual display, started in the sample disc's folder: one window
# of 800 x 600 at (130, 107), titled from the program's file name, its client area inside the
# one-pixel edge drawn with the pictures the Linux build painted, pixel for pixel; Alt+F4
# closes it and the program ends with status 0.
# Usage: autorun-window.sh PROGRAM.exe PREVIEW_ARTWORK DISC_DIR
# (PREVIEW_ARTWORK: the Linux build's assets/preview_artwork, which writes the pictures.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
preview_artwork=$2
disc=$3
source "$here/../e2e/virtual-display.sh"
work=$(mktemp -d)
app=
xvfb=
trap end_session EXIT
fail=0
check() { # description, then the command that must succeed
    local what=$1
    shift
    "$@" >/dev/null 2>&1 || { echo "FAIL: $what" >&2; fail=1; }
}

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work "$preview_artwork" "$work/artwork" >/dev/null 2>&1
start_virtual_display
(cd "$disc" && exec wine "$program") &
app=$!
window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window titled autorun" >&2; exit 1; }
sleep 1 # the first frame

check "title" test "$(xdotool getwindowname "$window")" = autorun
geometry=$(xdotool getwindowgeometry "$window")
check "place (130, 107)" grep -q 'Position: 130,107 ' <<<"$geometry"
check "size 800 x 600" grep -q 'Geometry: 800x600' <<<"$geometry"
import -window root -crop 798x598+131+108 +repage "$work/client.png"
convert "$work/artwork/background@1x.png" -crop 798x598+0+0 +repage "$work/background.png"
differing=$(compare -metric AE "$work/client.png" "$work/background.png" null: 2>&1) || true
check "the background as the Linux build painted it ($differing pixels differ)" test "$differing" = 0

# No window manager gives the window the focus: the keys go to the focused window.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+F4 2>/dev/null
for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
status=0
if kill -0 "$app" 2>/dev/null; then
    echo "FAIL: still running after Alt+F4" >&2
    fail=1
else
    wait "$app" || status=$?
    check "exit status 0 (not $status)" test "$status" = 0
fi
app=

[ "$fail" -eq 0 ] && echo "window, place, title, background and exit status as expected"
exit "$fail"
