#!/usr/bin/env bash
# Times process start to first painted frame, and reads the peak memory, of the browser on
# the sample disc (its first item given a 640 x 480 preview) beside a bare frameless
# 800 x 600 Qt window, both on the offscreen platform, in the same run. The clock starts just
# before the process is started and stops when the probe has its first frame (it prints that
# moment); the process's teardown after that is not counted. A third window, showing only one
# caption and that preview, shows what text and the picture alone cost on this toolkit.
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

preview=Data/Java/Data/AirCombat1942/pic1.jpg

measure() { # mode [arguments] -> "microseconds_to_first_frame peak_kib"
    local start output
    start=${EPOCHREALTIME/./}
    output=$(cd "$work" && "$probe" "$@" 2>/dev/null)
    awk -v start="$start" '/frame_at_us/ {frame = $2} /peak_rss_kib/ {rss = $2}
        END {if (frame == "" || rss == "") exit 1; print frame - start, rss}' <<<"$output"
}

probe_args() { # mode -> the probe's arguments for it
    case $1 in
    reference) echo "reference $preview" ;;
    *) echo "$1" ;;
    esac
}

# Warm the file cache, and stop at once if a probe cannot start.
results=$work/results
for mode in bare reference program; do
    read -ra args <<<"$(probe_args "$mode")"
    (cd "$work" && "$probe" "${args[@]}" >/dev/null 2>&1) || { echo "startup_probe $mode failed" >&2; exit 1; }
done
for ((i = 0; i < runs; ++i)); do
    for mode in bare reference program; do
        read -ra args <<<"$(probe_args "$mode")"
        row=$(measure "${args[@]}") || { echo "startup_probe $mode failed" >&2; exit 1; }
        echo "$mode $row" >>"$results"
    done
done
awk '
    { time[$1] += $2; if ($3 > rss[$1]) rss[$1] = $3; n[$1]++ }
    function report(label, mode) {
        t = time[mode] / n[mode] / 1000
        printf "%-30s %6.1f ms to first frame, peak %6d KiB;  ratio time %.2f, memory %.2f\n", label, t, rss[mode], t / tb, rss[mode] / rss["bare"]
    }
    END {
        tb = time["bare"] / n["bare"] / 1000
        report("bare window:", "bare")
        report("one caption and the preview:", "reference")
        report("browser:", "program")
        printf "(runs: %d each)\n", n["bare"]
    }' "$results"
