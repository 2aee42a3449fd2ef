#!/usr/bin/env bash
# autorun.exe under Wine, started in the sample disc's folder: one window of 800 x 600 at
# (130, 107), titled from the program's file name; its sub-items blinking; its client area against the Linux build's
# on the same disc: the artwork pixel for pixel wherever no text is, and the text in the same
# places (every 8 x 8 block's mean colour within 10%: the fonts differ a little, a line or a
# word out of place does not pass); Alt+F4 closes it and the program ends with status 0.
# Usage: autorun-window.sh PROGRAM.exe WINE_PROBE.exe LINUX_PROGRAM DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
probe=$2
linux_program=$(realpath "$3")
disc=$(cd "$4" && pwd)
source "$here/wine-session.sh"
work=$(mktemp -d)
app=
trap end_session EXIT

# The Linux build's picture, taken as tests/ui/screenshot.sh takes it, on a display of its own.
(cd "$disc" && DISPLAY= AUTORUN=$linux_program "$here/../ui/screenshot.sh" "$work/linux.png") \
    >/dev/null 2>&1 || { echo "FAIL: no picture of the Linux build's window" >&2; exit 1; }

start_autorun "$disc"
check "title" test "$(xdotool getwindowname "$window")" = autorun
geometry=$(xdotool getwindowgeometry "$window")
check "place (130, 107)" grep -q 'Position: 130,107 ' <<<"$geometry"
check "size 800 x 600" grep -q 'Geometry: 800x600' <<<"$geometry"

# The sub-items blink (two 500 ms timers): their strip is not the same over 1.2 s.
strips=$(for _ in 1 2 3 4 5; do
    import -window "$window" -crop 600x22+186+130 +repage ppm:- | md5sum
    sleep 0.3
done | sort -u | wc -l)
check "the sub-items blink" test "$strips" -ge 2

# Settled as the Linux picture is: the blink stopped by the pointer passing over sub-item 1,
# then two pictures a moment apart the same.
xdotool mousemove --window "$window" 205 145
sleep 0.3
xdotool mousemove 1023 767
import -window "$window" "$work/before.png"
for _ in $(seq 30); do
    sleep 0.3
    import -window "$window" "$work/windows.png"
    [ "$(compare -metric AE "$work/before.png" "$work/windows.png" null: 2>&1)" = 0 ] && break
    mv "$work/windows.png" "$work/before.png"
done

# Where text is, in the window: the sub-items' strip, the main menu's captions, the slots (a
# caption may run past the list) and the description.
text_areas=(-draw "rectangle 186,130 786,152" -draw "rectangle 34,158 178,372"
    -draw "rectangle 190,158 580,588" -draw "rectangle 497,392 770,590")
for side in linux windows; do
    convert "$work/$side.png" -crop 798x598+1+1 +repage "$work/$side-client.png"
    convert "$work/$side.png" -fill black "${text_areas[@]}" -crop 798x598+1+1 +repage \
        "$work/$side-artwork.png"
    convert "$work/$side-client.png" -scale 12.5% "$work/$side-blocks.png"
done
differing=$(compare -metric AE "$work/windows-artwork.png" "$work/linux-artwork.png" null: 2>&1) || true
check "the artwork as the Linux build shows it ($differing pixels differ)" test "$differing" = 0
differing=$(compare -metric AE -fuzz 10% "$work/windows-blocks.png" "$work/linux-blocks.png" null: 2>&1) || true
check "the text where the Linux build shows it ($differing blocks differ)" test "$differing" = 0
if [ "$fail" -ne 0 ] && [ -n "${WINDOW_TEST_KEEP:-}" ]; then
    cp "$work/windows.png" "$work/linux.png" "$WINDOW_TEST_KEEP/"
fi

# No window manager gives the window the focus: the keys go to the focused window.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+F4 2>/dev/null
expect_ended "Alt+F4"

[ "$fail" -eq 0 ] && echo "window, place, title, blink, artwork, text and exit status as expected"
exit "$fail"
