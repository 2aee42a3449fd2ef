#!/usr/bin/env bash
# Starts the browser on the sample disc under a virtual X display and saves a PNG of its
# window. The picture is taken once the window has settled: the sub-item blink stopped (the
# pointer passes over a sub-item, as a user's would, and leaves the window) and two pictures
# taken a moment apart the same, so a loaded machine gives the same picture as an idle one.
# Usage: tests/qt/screenshot.sh [out.png]   (AUTORUN names the executable to run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath -m "${1:-window.png}")
autorun=${AUTORUN:-$root/build/qt/autorun}

xvfb=
app=
scratch=$(mktemp -d)
source "$root/tests/support/virtual-display.sh"
cleanup() {
    stop_process "$app"
    stop_process "$xvfb"
    rm -rf "$scratch"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$scratch/autorun.log

# The browser's window on a fresh display; a second display when the first could not be
# reached by the browser (its server gone under load).
window=
for attempt in 1 2; do
    start_virtual_display
    (cd "$root/sample-disc" && exec "$autorun") 2>"$log" &
    app=$!
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$window" ] && break
    grep -q 'could not connect to display' "$log" && [ "$attempt" = 1 ] || break
    stop_process "$app"
    stop_process "$xvfb"
    app=
    xvfb=
done
if [ -z "$window" ]; then
    kill -0 "$app" 2>/dev/null && state="still running" || state="ended"
    echo "the browser window did not appear (the browser has $state); it said:" >&2
    cat "$log" >&2
    exit 1
fi

# Sub-item 1 is at (202, 140) in the window's client area, which starts one pixel inside.
xdotool mousemove --window "$window" 205 145
sleep 0.2
xdotool mousemove 1023 767
import -window "$window" "$scratch/before.png"
settled=
for _ in $(seq 60); do
    sleep 0.3
    import -window "$window" "$scratch/after.png"
    if [ "$(compare -metric AE "$scratch/before.png" "$scratch/after.png" null: 2>&1 || true)" = 0 ]; then
        settled=1
        break
    fi
    mv "$scratch/after.png" "$scratch/before.png"
done
[ -n "$settled" ] || { echo "the window kept changing for 18 s" >&2; exit 1; }
mv "$scratch/after.png" "$out"
size=$(identify -format '%wx%h' "$out")
echo "$out: $size"
[ "$size" = "800x600" ] || { echo "expected an 800x600 window, got $size" >&2; exit 1; }
