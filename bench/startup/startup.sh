#!/usr/bin/env bash
# Times process start to first painted frame, and reads the peak memory, of the browser on
# the sample disc (its first item given a 640 x 480 preview) beside a bare frameless
# 800 x 600 Qt window, both on the offscreen platform, in the same run. The clock starts just
# before the process is started and stops when the probe has its first frame (it prints that
# moment); the process's teardown after that is not counted.
# Usage: bench/startup/startup.sh [runs]   (PROBE names the startup_probe executable)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
probe=$(realpath "${PROBE:-$root/build/bench/startup_probe}")
runs=${1:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/sample-disc/DB" "$root/sample-disc/Data" "$work/"
cp "$work/Data/Java/Data/AlienInvasion/foto.jpg" "$work/Data/Java/Data/AirCombat1942/pic1.jpg"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

measure() { # mode -> "microseconds_to_first_frame peak_kib"
    local start output
    start=${EPOCHREALTIME/./}
    output=$(cd "$work" && "$probe" "$1" 2>/dev/null)
    awk -v start="$start" '/frame_at_us/ {frame = $2} /peak_rss_kib/ {rss = $2}
        END {if (frame == "" || rss == "") exit 1; print frame - start, rss}' <<<"$output"
}

"$probe" bare >/dev/null 2>&1 || true # warm the file cache
(cd "$work" && "$probe" program >/dev/null 2>&1) || true
for ((i = 0; i < runs; ++i)); do
    echo "bare $(measure bare)"
    echo "program $(measure program)"
done | awk '
    { time[$1] += $2; if ($3 > rss[$1]) rss[$1] = $3; n[$1]++ }
    END {
        tb = time["bare"] / n["bare"] / 1000; tp = time["program"] / n["program"] / 1000
        printf "bare window:  %.1f ms to first frame, peak %d KiB\n", tb, rss["bare"]
        printf "browser:      %.1f ms to first frame, peak %d KiB\n", tp, rss["program"]
        printf "ratio:        time %.2f, memory %.2f  (runs: %d each)\n", tp / tb, rss["program"] / rss["bare"], n["bare"]
    }'
