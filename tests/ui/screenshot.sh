#!/usr/bin/env bash
# Starts the browser on the sample disc under a virtual X display and saves a PNG of its
# window. Usage: tests/ui/screenshot.sh [out.png]   (AUTORUN names the executable to run)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$(realpath -m "${1:-window.png}")
autorun=${AUTORUN:-$root/build/ui/autorun}

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$(mktemp -d)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cd "$root/sample-disc"
"$autorun" &
app=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the browser window did not appear" >&2; exit 1; }
sleep 1.5 # first paint and the preview's decode
import -window "$window" "$out"
size=$(identify -format '%wx%h' "$out")
echo "$out: $size"
[ "$size" = "800x600" ] || { echo "expected an 800x600 window, got $size" >&2; exit 1; }
