#!/usr/bin/env bash
# The windows under a real window manager (Xvfb and openbox), driven with xdotool and wmctrl:
# a close request from the window manager ends the program with status 0 whatever modal
# window is open; the Screenshot window belongs to the main window, carries the program's
# icon, closes with Escape, comes back with its minimised main window, and stays closable
# for tiny and huge pictures; a click on the header strip neither moves the window nor
# takes the keys from the list.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
autorun=${AUTORUN:-$root/build/qt/autorun}
work=$(mktemp -d)
log=$work/opened.log
: >"$log"

mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<'SH'
#!/bin/sh
printf '%s|%s\n' "$#" "$1" >>"$OPENED_LOG"
SH
chmod +x "$work/bin/xdg-open"

source "$root/tests/support/virtual-display.sh"
start_session

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Repeats a condition (a command) every 0.1 s for up to 20 s; fails with $1 if it never holds.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

# The program's visible window of the given size, by its title.
window_sized() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')" = "$2" ] &&
            { echo "$id"; return 0; }
    done
    return 1
}

screenshot_window() {
    xdotool search --onlyvisible --name '^Screenshot$' 2>/dev/null | head -n 1
}
no_screenshot_window() { [ -z "$(screenshot_window)" ]; }
has_screenshot_window() { [ -n "$(screenshot_window)" ]; }
app_ended() { ! kill -0 "$app" 2>/dev/null; }
opened_lines() { [ "$(wc -l <"$log")" -ge "$1" ]; }
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
framed() { [ "$(xwininfo -id "$1" | awk '/Relative upper-left Y/ {print $4}')" -gt 0 ]; }

# Starts the program in disc folder $1 and waits for its main window (sets app and main).
start() {
    cd "$1"
    OPENED_LOG=$log PATH="$work/bin:$PATH" "$autorun" &
    app=$!
    wait_until "the main window did not appear" window_sized '^autorun$' 800x600 >/dev/null
    main=$(window_sized '^autorun$' 800x600)
    read -r wx wy < <(xdotool getwindowgeometry "$main" |
        awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
    # The content panel's top-left on the screen: the client area starts one pixel inside.
    px=$((wx + 1))
    py=$((wy + 1 + 112))
}

# Waits for the program to end and checks its status.
expect_exit_zero() {
    wait_until "the program did not end: $1" app_ended
    local status=0
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "exit status $status: $1"
}

# Item 2 of section 1 is selected and its preview clicked: the Screenshot window opens.
open_screenshot() {
    xdotool mousemove $((px + 40)) $((py + 47 + 8)) click 1 # menu 1: the list from item 1
    xdotool key Down
    sleep 0.3
    xdotool mousemove $((px + 494 + 146)) $((py + 45 + 108)) click 1
    wait_until "the Screenshot window did not appear" has_screenshot_window
    shot=$(screenshot_window)
}

# The Screenshot window's frame (x y width height) as the window manager placed it.
frame_of() {
    local info ax ay rx ry w h
    info=$(xwininfo -id "$1")
    ax=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    ay=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    rx=$(awk '/Relative upper-left X/ {print $4}' <<<"$info")
    ry=$(awk '/Relative upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    echo "$((ax - rx)) $((ay - ry)) $((w + 2 * rx)) $((h + ry + rx))"
}

disc=$work/disc
cp -r "$root/sample-disc" "$disc"

# 1. A click on the header strip: the window stays where it is when the pointer moves on,
#    and the keys still reach the list (Down, Enter opens the second item).
start "$disc"
xdotool mousemove $((px + 300)) $((wy + 60)) click 1
sleep 0.3
xdotool mousemove $((px + 420)) $((wy + 140))
sleep 0.5
read -r nx ny < <(xdotool getwindowgeometry "$main" |
    awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
[ "$nx,$ny" = "$wx,$wy" ] || fail "a click on the header strip moved the window to $nx,$ny"
xdotool key Return
wait_until "Enter after the header click opened nothing" opened_lines 1
xdotool key Down Return
wait_until "Down, Enter after the header click opened nothing" opened_lines 2
first=$(sed -n 1p "$log")
second=$(sed -n 2p "$log")
[ "$first" != "$second" ] || fail "Down did not reach the list after the header click"
# A real drag still moves the window, and the keys reach the list afterwards.
xdotool mousemove $((px + 300)) $((wy + 60)) mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove $((px + 300 + 8 * step)) $((wy + 60 + 6 * step)); done
xdotool mouseup 1
moved() {
    [ "$(xdotool getwindowgeometry "$main" | awk '/Position/ {print $2}')" != "$wx,$wy" ]
}
wait_until "a drag on the header strip did not move the window" moved
sleep 0.3
xdotool key Down Return
wait_until "Down, Enter after the drag opened nothing" opened_lines 3
[ "$(sed -n 3p "$log")" != "$second" ] || fail "Down did not reach the list after the drag"
xdotool windowmove "$main" "$wx" "$wy"
wait_until "the window did not go back" eval '! moved'

# 2. The Screenshot window belongs to the main window and both carry the program's icon
#    (up to 128 px: a 256 px icon does not fit in one X request without big requests).
open_screenshot
xprop -id "$shot" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")" ||
    fail "the Screenshot window is not transient for the main window"
for id in "$main" "$shot"; do
    icons=$(xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
    for size in 16 32 48 128; do
        grep -q "Icon ($size x $size)" <<<"$icons" || fail "window $id has no ${size}px icon"
    done
done

# 3. Escape closes it; the main window takes clicks again.
xdotool key Escape
wait_until "Escape did not close the Screenshot window" no_screenshot_window

# 4. Minimising the main window with the Screenshot window open, then restoring it, brings
#    the Screenshot window back, where it can be closed.
open_screenshot
xdotool windowminimize "$main"
wait_until "the main window was not minimised" eval '! viewable "$main"'
wmctrl -i -a "$main"
wait_until "the main window did not come back" viewable "$main"
wait_until "the Screenshot window did not come back" viewable "$shot"
# The same when the Screenshot window itself is minimised.
xdotool windowminimize "$shot"
wait_until "the Screenshot window was not minimised" eval '! viewable "$shot"'
wmctrl -i -a "$main"
wait_until "the main window did not come back" viewable "$main"
wait_until "the Screenshot window did not come back with it" viewable "$shot"
xdotool windowactivate --sync "$shot" key Escape
wait_until "the Screenshot window did not close after the restore" no_screenshot_window

# 5. The window manager's close of the main window while the Screenshot window is open
#    closes both and ends the program with status 0.
open_screenshot
wmctrl -i -c "$main"
expect_exit_zero "close requested while the Screenshot window was open"

# 6. The same while the error box is open: a catalogue file is missing, so start-up fails.
mv "$disc/DB/dbsoft.mob" "$work/dbsoft.mob"
start "$disc"
box_open() { xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | grep -vqx "$main"; }
wait_until "the error box did not appear" box_open
wmctrl -i -c "$main"
expect_exit_zero "close requested while the error box was open"
mv "$work/dbsoft.mob" "$disc/DB/dbsoft.mob"

# 7. Tiny and huge pictures: the window is wide enough for its title bar's buttons, its
#    frame stays on the screen, and the close button at its top-right corner closes it.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
# Reads the Screenshot window's frame into fx fy fw fh; true when it is closable.
fits() {
    read -r fx fy fw fh < <(frame_of "$shot")
    [ "$fx,$fy" = "0,0" ] && [ "$fw" -ge 160 ] &&
        [ $((fx + fw)) -le "$screen_w" ] && [ $((fy + fh)) -le "$screen_h" ]
}
for picture in 1x1 16x16 4000x3000; do
    convert -size "$picture" xc:'#336699' "$work/picture.jpg"
    find "$disc/Data/Java" -iname foto.jpg -exec cp "$work/picture.jpg" {} \;
    start "$disc"
    open_screenshot
    wait_until "$picture: the window manager did not frame the window" framed "$shot"
    # The program fits the window to the frame it got: wait for that, then check it.
    for _ in $(seq 100); do fits && break; sleep 0.1; done
    fits || fail "$picture: frame ${fw}x$fh at $fx,$fy (at least 160 wide, inside ${screen_w}x$screen_h)"
    xdotool mousemove $((fx + fw - 12)) $((fy + 10)) click 1
    wait_until "$picture: the close button did not close the window" no_screenshot_window
    wmctrl -i -c "$main"
    expect_exit_zero "$picture: closing the main window"
done

echo "windows under a window manager: all as expected"
