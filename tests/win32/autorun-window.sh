#!/usr/bin/env bash
# autorun.exe under Wine, started in the sample disc's folder: one window of 800 x 600 at
# (130, 107), titled from the program's file name, its sub-items blinking. Then the same
# steps on it and on the Linux build (on a display of its own, no window manager either): the
# first frame, main menu entries 2, 5 and 7 pressed, sub-item 2 clicked, item 2 selected;
# after each, the window settled (the blink stopped by the pointer passing over sub-item 1,
# two pictures a moment apart the same) and compared: the artwork pixel for pixel wherever no
# text can be, and the text in the same places: the pictures blurred (2 px), every 4 x 4
# block's mean colour within 15 %, but for at most 8 blocks. The fonts differ a little, and
# Wine draws a long line of the 11-pixel font a few pixels wider than its own GDI measures it
# (up to 5 blocks here); a word missing is 27 blocks, a line out of place hundreds. Alt+F4
# closes it and the program ends with status 0.
# Usage: autorun-window.sh PROGRAM.exe WINE_PROBE.exe LINUX_PROGRAM DISC_DIR
#        (WINDOW_TEST_KEEP=DIR keeps the pictures of a failing run there)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
probe=$2
linux_program=$(realpath "$3")
disc=$(cd "$4" && pwd)
source "$here/wine-session.sh"
work=$(mktemp -d)
app=
xvfb=
trap end_session EXIT

# The steps, as pointer clicks at (x, y) in the window's client area (the content panel starts
# 112 rows down), and as keys.
steps=("click 40 $((112 + 47 + 32 + 8))" "click 40 $((112 + 47 + 128 + 8))"
    "click 40 $((112 + 47 + 192 + 8))" "click 40 $((112 + 47 + 8))" "click 370 $((112 + 20 + 6))"
    "click 200 $((112 + 46 + 6))" "key Down")
step_names=(menu-2 menu-5 menu-7 menu-1 sub-item-2 slot-1 down)

# Waits until two pictures of the window a moment apart are the same; leaves it in FILE.
settle() { # window file
    xdotool mousemove --window "$1" 205 145
    sleep 0.3
    xdotool mousemove 1023 767
    import -window "$1" "$work/before.png"
    for _ in $(seq 30); do
        sleep 0.3
        import -window "$1" "$2"
        [ "$(compare -metric AE "$work/before.png" "$2" null: 2>&1)" = 0 ] && return
        mv "$2" "$work/before.png"
    done
}

# Takes the pictures SIDE-N.png of the window (client area at screen (131, 108)).
take_pictures() { # side window
    local n=0 step
    settle "$2" "$work/$1-start.png"
    for step in "${steps[@]}"; do
        read -r what a b <<<"$step"
        if [ "$what" = click ]; then
            xdotool mousemove $((131 + a)) $((108 + b)) click 1
        else
            # Over the list: with no window manager the keys may follow the pointer.
            xdotool mousemove $((131 + 300)) $((108 + 300)) key "$a"
        fi
        sleep 0.3
        settle "$2" "$work/$1-${step_names[n]}.png"
        n=$((n + 1))
    done
}

# The Linux build first, on a display of its own.
(
    start_virtual_display
    export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    (cd "$disc" && exec "$linux_program") >/dev/null 2>&1 &
    app=$!
    trap 'stop_process "$app"; stop_process "$xvfb"' EXIT
    for _ in $(seq 300); do
        linux_window=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) || true
        [ -n "$linux_window" ] && break
        sleep 0.1
    done
    [ -n "$linux_window" ] || { echo "FAIL: no window of the Linux build" >&2; exit 1; }
    sleep 0.5
    take_pictures linux "$linux_window"
) || exit 1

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

take_pictures windows "$window"

# Where text can be, in the window: the sub-items' strip, the main menu's captions, the slots
# (a caption may run past the list), the preview's place (the manuals' text, "no screenshot")
# and the description.
text_areas=(-draw "rectangle 186,130 786,152" -draw "rectangle 34,158 178,372"
    -draw "rectangle 190,158 580,588" -draw "rectangle 497,158 786,376"
    -draw "rectangle 497,392 770,590")
for picture in start "${step_names[@]}"; do
    for side in linux windows; do
        convert "$work/$side-$picture.png" -fill black "${text_areas[@]}" -crop 798x598+1+1 \
            +repage "$work/$side-artwork.png"
        convert "$work/$side-$picture.png" -crop 798x598+1+1 +repage -blur 0x2 -scale 25% \
            "$work/$side-blocks.png"
    done
    differing=$(compare -metric AE "$work/windows-artwork.png" "$work/linux-artwork.png" null: 2>&1) || true
    check "$picture: the artwork as the Linux build shows it ($differing pixels differ)" test "$differing" = 0
    differing=$(compare -metric AE -fuzz 15% "$work/windows-blocks.png" "$work/linux-blocks.png" null: 2>&1) || true
    check "$picture: the text where the Linux build shows it ($differing blocks differ)" test "${differing:-999}" -le 8
done
if [ "$fail" -ne 0 ] && [ -n "${WINDOW_TEST_KEEP:-}" ]; then
    cp "$work"/linux-*.png "$work"/windows-*.png "$WINDOW_TEST_KEEP/"
fi

# No window manager gives the window the focus: the keys go to the focused window.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+F4 2>/dev/null
expect_ended "Alt+F4"

[ "$fail" -eq 0 ] && echo "window, place, title, blink, the steps against the Linux build, exit status as expected"
exit "$fail"
