#!/usr/bin/env bash
# autorun.exe under Wine, driven like a user on the sample disc: the keys, the wheel, a main
# menu press, a double click, the hover markers, the Screenshot window (its size, Escape, a
# close of the main window while it is open), the header strip dragging the window, the
# minimise area; every "open" reaching ShellExecute is recorded through a file association
# for folders (the sample disc's items are folders) registered in the test's Wine prefix,
# which names the probe.
# Usage: autorun-browse.sh PROGRAM.exe WINE_PROBE.exe DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
probe=$2
disc=$(cd "$3" && pwd)
source "$here/wine-session.sh"
work=$(mktemp -d)
app=
trap end_session EXIT
record=$work/opened.txt
: >"$record"

wine reg add 'HKCR\Folder\shell\open\command' /ve /f \
    /d "\"$(winepath -w "$probe")\" record \"$(winepath -w "$record")\" \"%1\"" >/dev/null 2>&1
wine reg delete 'HKCR\Folder\shell\open\ddeexec' /f >/dev/null 2>&1 || true
disc_windows=$(winepath -w "$disc")

# Waits for the record's line N; checks it names the item (its path below the disc).
expect_opened() { # n, path below the disc, what did it
    local line= _
    for _ in $(seq 50); do
        line=$(sed -n "$1p" "$record")
        [ -n "$line" ] && break
        sleep 0.1
    done
    check "$3 opens $2 (got '$line')" test "$line" = "1|$disc_windows\\$2"
}

start_autorun "$disc"
sleep 1
# The client area starts one pixel inside the window; the content panel 112 rows below it.
cx=131
cy=108
px=$cx
py=$((cy + 112))
xdotool mousemove $((px + 300)) $((py + 200))

# Keys and the wheel reach the list, and Enter opens the current item.
xdotool key Return
expect_opened 1 'Data\Java\Data\AirCombat1942' "Enter"
xdotool key --delay 100 Down Down Return
expect_opened 2 'Data\Java\Data\BubbleBlast' "Down, Down, Enter"
xdotool click --repeat 2 --delay 100 4
sleep 0.3
xdotool key Return
expect_opened 3 'Data\Java\Data\AirCombat1942' "two wheel notches up, Enter"

# A press on main menu entry 2 shows its section.
xdotool mousemove $((px + 40)) $((py + 47 + 32 + 8)) click 1
sleep 0.5
xdotool key Return
expect_opened 4 'Data\MIDI\classical midis\Bach_Toccata' "menu 2, Enter"

# Back in menu 1, a double click on slot 5 opens its item.
xdotool mousemove $((px + 40)) $((py + 47 + 8)) click 1
sleep 0.5
xdotool mousemove $((px + 200)) $((py + 114 + 6)) click --repeat 2 --delay 80 1
expect_opened 5 'Data\Java\Data\MahjongGarden' "a double click on slot 5"

# Hover markers: the pointer over menu 3 lights its marker; the list's frame takes the pointer
# and changes no marker; the background clears every marker but the current menu's.
marker() { # menu -> its marker's area on the screen
    import -window root -crop "27x31+$((px + 5))+$((py + 42 + 32 * ($1 - 1)))" +repage "$work/m$1-$2.png"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
xdotool mousemove $((px + 100)) $((py + 400))
sleep 0.3
marker 1 lit
marker 3 dark
xdotool mousemove $((px + 100)) $((py + 42 + 64 + 15))
sleep 0.3
marker 3 hover
check "the pointer over menu 3 lights its marker" same "$work/m3-hover.png" "$work/m1-lit.png"
xdotool mousemove $((px + 185)) $((py + 200))
sleep 0.3
marker 3 frame
check "the list's frame changes no marker" same "$work/m3-frame.png" "$work/m1-lit.png"
xdotool mousemove $((px + 100)) $((py + 400))
sleep 0.3
marker 3 background
marker 1 background
check "the background clears menu 3's marker" same "$work/m3-background.png" "$work/m3-dark.png"
check "the background keeps the current menu's marker" same "$work/m1-background.png" "$work/m1-lit.png"

# The Screenshot window: item 2's picture (640 x 480), closed by Escape; opened again, a close
# of the main window (as the task bar's) closes both and ends the program.
xdotool mousemove $((px + 200)) $((py + 46 + 6)) click 1
sleep 0.3
xdotool key Down
sleep 1
xdotool mousemove $((px + 494 + 146)) $((py + 45 + 108)) click 1
check "a click on the preview shows the picture at its size" wait_probe 640x480 client Screenshot
xdotool key Escape
check "Escape closes the Screenshot window" wait_probe "" client Screenshot
xdotool mousemove $((px + 494 + 146)) $((py + 45 + 108)) click 1
check "the Screenshot window again" wait_probe 640x480 client Screenshot
probe close autorun
expect_ended "a close of the main window under the Screenshot window"
check "the Screenshot window closed with it" test -z "$(xdotool search --onlyvisible --name '^Screenshot$' 2>/dev/null)"

# The header strip drags the window.
start_autorun "$disc"
sleep 1
xdotool mousemove $((cx + 400)) $((cy + 20)) mousedown 1
sleep 0.2
xdotool mousemove $((cx + 420)) $((cy + 35))
sleep 0.2
xdotool mousemove $((cx + 440)) $((cy + 50))
sleep 0.2
xdotool mouseup 1
sleep 0.5
check "the header strip drags the window" grep -q 'Position: 170,137 ' <<<"$(xdotool getwindowgeometry "$window")"
# The minimise area minimises it.
xdotool mousemove $((cx + 40 + 748 + 8 + 7)) $((cy + 30 + 11 + 6)) click 1
check "the minimise area minimises the window" wait_probe minimised state autorun
probe close autorun
expect_ended "a close of the minimised window"

[ "$(wc -l <"$record")" -eq 5 ] || check "nothing more opened: $(cat "$record")" false
[ "$fail" -eq 0 ] && echo "keys, wheel, menu, double click, markers, Screenshot window, drag, minimise: as expected"
exit "$fail"
