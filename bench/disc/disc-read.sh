#!/usr/bin/env bash
# Sizes of the disc (program folder, content, ISO image) and what a cold start reads from it:
# the disc folder's pages are dropped from the page cache (sync, then
# posix_fadvise(POSIX_FADV_DONTNEED) on every file through dd's nocache), the browser is
# started through the launcher on Xvfb up to its first complete frame (the start-up probe,
# bundled in place of the program, ends there), and what is resident afterwards is what was
# read (fincore). From that, the time a 24x CD would take: 3.6 MB/s, at least one seek of
# about 100 ms for each file read, and the time the launcher takes to unpack the program
# (measured here from memory, the fastest of the runs; from a CD it overlaps the reading, so
# the sum is an upper bound). The first start in a session unpacks the program (the runtime
# folder is emptied before each such run); a later one runs the copy kept in the runtime
# folder and reads only what the browser itself reads from the disc. What is read depends on the read-ahead of the device: as root,
# the discs are put on a loop-mounted file system with a CD drive's 128 KB read-ahead
# (otherwise they are measured where they are, with this machine's, and the figure is higher).
# Usage: bench/disc/disc-read.sh [runs]   (needs build/qt/autorun and build/bench/startup_probe)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-3}
program=${PROGRAM:-$root/build/qt/autorun}
probe=${PROBE:-$root/build/bench/startup_probe}
work=$(mktemp -d)
xvfb=
mounted=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    [ -n "$mounted" ] && umount "$mounted" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The disc as published, and its image.
PROGRAM=$program "$root/scripts/make-disc.sh" "$root/sample-disc" "$work/disc" >/dev/null
"$root/scripts/make-iso.sh" "$work/disc" "$work/disc.iso" SAMPLE >/dev/null
mb() { awk -v b="$1" 'BEGIN {printf "%.1f MB", b / 1e6}'; }
folder_bytes=$(du -sb "$work/disc/.linux" | cut -f1)
content_bytes=$(du -sbc "$work/disc/DB" "$work/disc/Data" | tail -n 1 | cut -f1)
echo "program folder .linux/: $(mb "$folder_bytes") in $(find "$work/disc/.linux" -type f | wc -l) files"
echo "content DB/ + Data/:    $(mb "$content_bytes")"
echo "ISO image:              $(mb "$(stat -c %s "$work/disc.iso")")"
echo "  of the program folder: the archive $(mb "$(stat -c %s "$work/disc/.linux/program.tar.xz")") ($(mb "$(xz -dc "$work/disc/.linux/program.tar.xz" | wc -c)") unpacked), ICU's data $(mb "$(du -sbc "$work/disc/.linux/lib" | tail -n 1 | cut -f1)")"

# Unpacking, as the launcher does, with the archive in the page cache.
unpack_seconds=
for ((i = 0; i < runs; ++i)); do
    rm -rf "$work/unpacked"
    mkdir "$work/unpacked"
    start=$(date +%s.%N)
    xz -dc "$work/disc/.linux/program.tar.xz" | tar -C "$work/unpacked" -xf -
    seconds=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN {printf "%.2f", e - s}')
    [ -z "$unpack_seconds" ] || awk -v a="$seconds" -v b="$unpack_seconds" 'BEGIN {exit !(a < b)}' &&
        unpack_seconds=$seconds
done
rm -rf "$work/unpacked"
echo "unpacking the program from memory: $unpack_seconds s (fastest of $runs)"

# The discs below go where reading is like a CD drive's, when that can be arranged.
measured=$work/measured
mkdir -p "$measured"
readahead="this machine's read-ahead ($(cat /sys/block/*/queue/read_ahead_kb 2>/dev/null | sort -n | tail -n 1) KB)"
if [ "$(id -u)" -eq 0 ] && truncate -s 200M "$work/cd.img" && mkfs.ext4 -q "$work/cd.img" &&
    mount -o loop "$work/cd.img" "$measured" 2>/dev/null; then
    mounted=$measured
    blockdev --setra 256 "$(findmnt -n -o SOURCE --target "$measured")"
    readahead="a CD drive's read-ahead (128 KB)"
fi
echo "cold start up to the first frame, on Xvfb, with $readahead:"

# The same disc with the probe as its program, its first item given a 640 x 480 preview (as
# bench/startup does) so the first frame includes a decode.
PROGRAM=$probe "$root/scripts/make-disc.sh" "$root/sample-disc" "$measured/probe" >/dev/null
cp "$measured/probe/Data/Java/Data/AlienInvasion/foto.jpg" "$measured/probe/Data/Java/Data/AirCombat1942/pic1.jpg"
cp -R "$measured/probe" "$measured/probe-nox"
find "$measured/probe-nox" -type f -exec chmod a-x {} +

source "$root/tests/support/virtual-display.sh"
start_virtual_display
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

cold_start() { # first|later disc start-command... -> "bytes files" read before the first frame
    local start=$1 disc=$2
    shift 2
    if [ "$start" = first ]; then
        rm -rf "${XDG_RUNTIME_DIR:?}"/*
    else
        (cd "$disc" && "$@" program >/dev/null 2>&1) # makes sure the copy is kept
    fi
    sync
    find "$disc" -type f -exec dd iflag=nocache count=0 if={} status=none \;
    local resident
    resident=$(find "$disc" -type f -exec fincore --bytes --noheadings --raw -o RES {} + | awk '{s += $1} END {print s + 0}')
    [ "$resident" -eq 0 ] || { echo "the page cache kept $resident bytes of the disc" >&2; exit 1; }
    (cd "$disc" && "$@" program >/dev/null 2>&1) || { echo "the probe failed on $disc" >&2; exit 1; }
    find "$disc" -type f -exec fincore --bytes --noheadings --raw -o RES,FILE {} + >"$work/resident"
    awk '$1 > 0 {s += $1; n++} END {print s, n}' "$work/resident"
}

report() { # label first|later disc start-command...
    local label=$1 start=$2 disc=$3 min=0 max=0 files=0 unpack=$unpack_seconds
    shift 3
    [ "$start" = first ] || unpack=0
    for ((i = 0; i < runs; ++i)); do
        read -r bytes files < <(cold_start "$start" "$disc" "$@")
        ((min == 0 || bytes < min)) && min=$bytes
        ((bytes > max)) && max=$bytes
    done
    awk -v l="$label" -v lo="$min" -v hi="$max" -v f="$files" -v u="$unpack" 'BEGIN {
        printf "%-40s read %.2f-%.2f MB in %d files; on a 24x CD about %.1f-%.1f s%s\n",
            l, lo / 1e6, hi / 1e6, f, lo / 3.6e6 + f * 0.1 + u, hi / 3.6e6 + f * 0.1 + u,
            (u > 0 ? " with unpacking" : "") }'
}
per_file() {
    echo "  read per file (last run):"
    sort -rn "$work/resident" | awk -v d="$1/" '$1 > 0 {sub(d, "", $2); printf "    %8.1f KB  %s\n", $1 / 1e3, $2}'
}

report "launcher, first start, execute bits:" first "$measured/probe" ./autorun
per_file "$measured/probe"
report "launcher, first start, no execute bits:" first "$measured/probe-nox" sh ./autorun.sh
report "launcher, later start (the kept copy):" later "$measured/probe" ./autorun
per_file "$measured/probe"
echo "(runs: $runs each)"
