#!/usr/bin/env bash
# The Windows program's figures: its size; its start to the first complete frame under Wine
# against the Linux build's on the same disc; what it reads from the disc before that frame.
#
# The disc is what Windows sees of one: the sample disc's DB/ and Data/ with autorun.exe
# beside them. "First complete frame": the clock starts just before the process is started
# and stops at the first picture of the window's place on the screen that equals the
# settled window (taken once after a first start), the sub-items' strip left out (it blinks);
# pictures are taken one after another (the time one takes is printed too). Wine runs in a prefix of its own,
# made first (about 20 s) and warmed by a start, so its own start-up is in the figure as a
# user's second start would have it. Bytes read: the disc folder's pages dropped from the
# page cache (dd iflag=nocache on every file), a start up to the first complete frame, then
# fincore over the folder (Wine's own files are the system's, not the disc's).
# Usage: bench/windows/windows-figures.sh [runs]   (needs build-windows/autorun.exe and
#        build/qt/autorun: scripts/build.sh and scripts/build-windows.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-5}
windows_program=${WINDOWS_PROGRAM:-$root/build-windows/autorun.exe}
linux_program=${PROGRAM:-$root/build/qt/autorun}
work=$(mktemp -d)
xvfb=
app=
source "$root/tests/support/virtual-display.sh"
# Wine as the tests run it: a Russian user locale (for the program only; the figures are
# printed in the C locale).
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
russian=(env LC_ALL=ru_RU.UTF-8)
cleanup() {
    stop_process "$app"
    wineserver -k 2>/dev/null || true
    stop_process "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

disc=$work/disc
mkdir "$disc"
cp -R "$root/sample-disc/DB" "$root/sample-disc/Data" "$disc/"
cp "$windows_program" "$disc/autorun.exe"

start_virtual_display
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"${russian[@]}" wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
wineserver -p300 </dev/null >/dev/null 2>&1

commands=(windows "LC_ALL=ru_RU.UTF-8 exec wine ./autorun.exe" linux "exec '$linux_program'")
command_of() { [ "$1" = windows ] && echo "${commands[1]}" || echo "${commands[3]}"; }

# The window's place, the sub-items' strip blacked out, as PPM on stdout.
frame() {
    import -window root -crop 800x600+130+107 +repage ppm:- 2>/dev/null |
        convert - -fill black -draw "rectangle 186,130 786,152" ppm:-
}

# start WAY: starts the program on the disc (sets app).
start() {
    (cd "$disc" && eval "$(command_of "$1")") >/dev/null 2>&1 &
    app=$!
}

# The settled window of each program: a start, 4 s, then the picture.
for way in windows linux; do
    start "$way"
    sleep 4
    frame >"$work/$way.ppm"
    stop_process "$app"
    app=
    sleep 1
done

# first_frame WAY -> seconds from the start to the first picture equal to the settled one.
first_frame() {
    local began now
    began=$(date +%s%N)
    start "$1"
    for _ in $(seq 600); do
        if [ "$(frame | compare -metric AE - "$work/$1.ppm" null: 2>&1)" = 0 ]; then
            now=$(date +%s%N)
            break
        fi
    done
    stop_process "$app"
    app=
    sleep 1
    awk -v a="$began" -v b="${now:-0}" 'BEGIN { if (b == 0) print "none"; else printf "%.2f\n", (b - a) / 1e9 }'
}

echo "autorun.exe: $(stat -c %s "$windows_program") bytes"
began=$(date +%s%N)
for _ in 1 2 3 4 5; do frame | compare -metric AE - "$work/linux.ppm" null: >/dev/null 2>&1 || true; done
awk -v a="$began" -v b="$(date +%s%N)" 'BEGIN {printf "one picture taken and compared: %.2f s\n", (b - a) / 5e9}'
for way in windows linux; do
    times=()
    for ((i = 0; i < runs; ++i)); do times+=("$(first_frame "$way")"); done
    echo "$way: start to the first complete frame, $runs runs: $(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')s"
done

# What the Windows program reads from the disc before its first complete frame.
for ((i = 0; i < runs; ++i)); do
    sync
    find "$disc" -type f -exec dd iflag=nocache count=0 if={} status=none \;
    first_frame windows >/dev/null
    find "$disc" -type f -exec fincore --bytes --noheadings --raw -o RES,FILE {} + >"$work/resident"
    awk '$1 > 0 {s += $1; n++} END {printf "%.2f MB in %d files\n", s / 1e6, n}' "$work/resident"
done | sort | uniq -c | sed 's/^ */read before the first frame (runs): /'
echo "read per file (last run):"
sort -rn "$work/resident" | awk -v d="$disc/" '$1 > 0 {sub(d, "", $2); printf "  %8.1f KB  %s\n", $1 / 1e3, $2}'
