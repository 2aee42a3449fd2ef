#!/usr/bin/env bash
# Starts the browser on the sample disc under a virtual X display and saves a PNG of its
# window. Usage: tests/ui/screenshot.sh [out.png]   (AUTORUN names the executable to run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath -m "${1:-window.png}")
autorun=${AUTORUN:-$root/build/ui/autorun}

xvfb=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
source "$root/tests/e2e/virtual-display.sh"
start_virtual_display
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$(mktemp -d)

cd "$root/sample-disc"
log=$XDG_RUNTIME_DIR/autorun.log
"$autorun" 2>"$log" &
app=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    kill -0 "$app" 2>/dev/null && state="still running" || state="ended"
    echo "the browser window did not appear (the browser has $state); it said:" >&2
    cat "$log" >&2
    exit 1
fi
sleep 1.5 # first paint and the preview's decode
import -window "$window" "$out"
size=$(identify -format '%wx%h' "$out")
echo "$out: $size"
[ "$size" = "800x600" ] || { echo "expected an 800x600 window, got $size" >&2; exit 1; }
