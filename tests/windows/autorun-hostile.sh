#!/usr/bin/env bash
# autorun.exe under Wine on hostile discs, each a copy of the sample disc with one thing
# spoiled: the error box it shows (caption and text; none where none is due), a window that
# still answers after the box is dismissed and a few keys, and status 0 when it is closed.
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
text_for_a_picture() { echo 'not a picture' >Data/Java/Data/AirCombat1942/pic1.jpg; }
cut_picture() { head -c 300 "$sample/Data/Java/Data/AirCombat1942/pic1.jpg" >Data/Java/Data/AirCombat1942/pic1.jpg; }

# name | the error box, as "CAPTION|TEXT" (an extended regular expression; empty: no box)
cases=(
    "missing_catalogue|^autorun\|File not found\.$"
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
        probe ok || true
        check "$name: the box goes" wait_probe "" box
    fi
    xdotool key --delay 50 Down Down Up Next End Home
    check "$name: the window answers" test "$(timeout 20 wine "$probe" responds autorun 2>/dev/null)" = yes
    probe close autorun || true
    expect_ended "$name: a close"
    rm -rf "$disc"
done

[ "$fail" -eq 0 ] && echo "every hostile disc: the due error box, a window that answers, status 0"
exit "$fail"
