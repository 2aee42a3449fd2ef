#!/usr/bin/env bash
# Starts the browser in a folder removed before the start (a disc ejected, a folder deleted)
# under Xvfb and openbox: the error box must appear instead of a crash, and dismissing it
# ends the program with status 0, as closing the window does.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
autorun=${AUTORUN:-$root/build/qt/autorun}
work=$(mktemp -d)

source "$root/tests/support/virtual-display.sh"
start_session

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/stderr" ] && sed 's/^/  program: /' "$work/stderr" >&2
    exit 1
}

mkdir "$work/disc"
(cd "$work/disc" && rmdir "$work/disc" && exec "$autorun") 2>"$work/stderr" &
app=$!

box=
for _ in $(seq 600); do
    box=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) || true
    [ -n "$box" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$box" ]; then
    kill -0 "$app" 2>/dev/null && fail "no error box within 60 s; the program is still running"
    status=0
    wait "$app" || status=$?
    app=
    fail "no error box; the program ended with status $status"
fi
# The window found is the box, not a main window made on a folder that is not there.
size=$(xdotool getwindowgeometry "$box" | awk '/Geometry/ {print $2}')
[ "$size" != "800x600" ] || fail "the main window opened in a removed folder"

xdotool windowactivate --sync "$box" key Return
status=0
for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the program did not end when the box was dismissed"
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "removed folder: error box shown, program ended with status 0"
