#!/usr/bin/env bash
# autorun.exe under Wine on hostile discs, each a copy of the sample disc with one thing
# spoiled: the error box it shows (caption and text; none where none is due), a window that
# still answers after the box is dismissed and a few keys, and status 0 when it is closed;
# one close comes while the error box is open (it takes the box along). Then the Screenshot
# window for enlarged pictures of 1 x 1 and 4000 x 3000 pixels: wide enough for its title
# bar's buttons, and inside the screen; and for a text file as the picture: its error box.
# Usage: autorun-hostile.sh PROGRAM.exe WINE_PROBE.exe DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
probe=$2
sample=$(cd "$3" && pwd)
source "$here/wine-session.sh"
work=$(mktemp -d)
app=
trap end_session EXIT

# With no window manager the keys go to the window under the pointer, which an earlier test
# may have left anywhere: the pointer goes over the preview (a move there changes nothing the
# test looks at) before any key.
pointer_in_window() {
    xdotool mousemove $((131 + 494 + 146)) $((108 + 112 + 45 + 108))
    sleep 0.2
}

# What spoils each disc (run in the copy's folder).
missing_catalogue() { rm DB/dbjava.mob; }
no_catalogue_folder() { rm -r DB; }
garbage_catalogue() { head -c 300000 "$program" >DB/dbjava.mob; }
huge_description() { # the first item's description: 10 MB of words
    {
        printf '1@AAA Huge@AirCombat1942@'
        local words
        words=$(printf 'слово %.0s' {1..1000} | iconv -f UTF-8 -t CP1251)
        for _ in $(seq 1700); do printf '%s ' "$words"; done
        printf '\r\n'
        cat DB/dbjava.mob
    } >"$work/huge.mob"
    mv "$work/huge.mob" DB/dbjava.mob
}
missing_catalogue_closed_under_its_box() { missing_catalogue; }
text_for_a_picture() { echo 'not a picture' >Data/Java/Data/AirCombat1942/pic1.jpg; }
cut_picture() { head -c 300 "$sample/Data/Java/Data/AirCombat1942/pic1.jpg" >Data/Java/Data/AirCombat1942/pic1.jpg; }

# name | the error box, as "CAPTION|TEXT" (an extended regular expression; empty: no box)
cases=(
    "missing_catalogue|^autorun\|File not found\.$"
    "missing_catalogue_closed_under_its_box|^autorun\|File not found\.$"
    "no_catalogue_folder|^autorun\|Invalid filename\.$"
    "garbage_catalogue|"
    "huge_description|"
    "text_for_a_picture|^autorun\|JPEG error #[0-9]+\.$"
    "cut_picture|^autorun\|JPEG error #[0-9]+\.$"
)

for entry in "${cases[@]}"; do
    name=${entry%%|*}
    box=${entry#*|}
    disc=$work/$name
    cp -r "$sample" "$disc"
    (cd "$disc" && "$name")
    start_autorun "$disc" || { fail=1; continue; }
    seen=
    for _ in $(seq 15); do
        seen=$(probe box) && break
        sleep 0.2
    done
    if [ -z "$box" ]; then
        check "$name: no error box (got '$seen')" test -z "$seen"
    else
        check "$name: error box '$box' (got '$seen')" grep -Eq "$box" <<<"$seen"
        if [[ $name == *_closed_under_its_box ]]; then
            probe close autorun || true
            expect_ended "$name: a close while the error box is open"
            check "$name: the box went with the window" wait_probe "" box
            rm -rf "$disc"
            continue
        fi
        probe ok || true
        check "$name: the box goes" wait_probe "" box
    fi
    pointer_in_window
    xdotool key --delay 50 Down Down Up Next End Home
    check "$name: the window answers" test "$(timeout 20 wine "$probe" responds autorun 2>/dev/null)" = yes
    probe close autorun || true
    expect_ended "$name: a close"
    rm -rf "$disc"
done

# Enlarged pictures beyond the screen's and the title bar's sizes: item 2's, opened from its
# preview (the content panel starts 112 rows below the client area, at (131, 108)).
# A text file as that picture: the error box over the Screenshot window.
for size in 1x1 4000x3000 text; do
    disc=$work/picture-$size
    cp -r "$sample" "$disc"
    if [ "$size" = text ]; then
        echo 'not a picture' >"$disc/Data/Java/Data/AlienInvasion/foto.jpg"
    else
        convert -size "$size" xc:'#3060a0' -quality 90 "$disc/Data/Java/Data/AlienInvasion/foto.jpg"
    fi
    start_autorun "$disc" || { fail=1; continue; }
    pointer_in_window
    xdotool key Down
    sleep 1
    # A loaded machine may take the click before the preview is there: one more after a while
    # (not for the text file, whose error box makes the window ignore clicks).
    client=
    for try in $(seq 50); do
        if [ "$try" = 1 ] || { [ "$try" = 25 ] && [ "$size" != text ]; }; then
            xdotool mousemove $((131 + 494 + 146)) $((108 + 112 + 45 + 108)) click 1
        fi
        client=$(probe client Screenshot) && [ -n "$client" ] && break
        [ "$size" = text ] && [ "$try" -ge 25 ] && break
        sleep 0.2
    done
    width=${client%x*}
    height=${client#*x}
    if [ "$size" = text ]; then
        seen=
        for _ in $(seq 15); do
            seen=$(probe box) && break
            sleep 0.2
        done
        check "a text file as the enlarged picture: error box (got '$seen')" \
            grep -Eq '^autorun\|JPEG error #[0-9]+\.$' <<<"$seen"
        probe ok || true
        check "a text file as the enlarged picture: the box goes" wait_probe "" box
        check "a text file as the enlarged picture: the program answers" \
            test "$(timeout 20 wine "$probe" responds autorun 2>/dev/null)" = yes
    elif [ "$size" = 1x1 ]; then
        check "a 1 x 1 picture: the Screenshot window wide enough for its buttons (client $client)" \
            test "${width:-0}" -ge 100 -a "${height:-0}" -ge 1
    else
        check "a 4000 x 3000 picture: the Screenshot window inside the 1024 x 768 screen (client $client)" \
            test "${width:-0}" -gt 600 -a "${width:-9999}" -lt 1024 -a "${height:-9999}" -lt 768
    fi
    probe close autorun || true
    expect_ended "the Screenshot window of a $size picture: a close"
    rm -rf "$disc"
done

[ "$fail" -eq 0 ] && echo "every hostile disc: the due error box, a window that answers, status 0; the Screenshot window's size limits"
exit "$fail"
