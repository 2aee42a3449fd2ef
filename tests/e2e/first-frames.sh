#!/usr/bin/env bash
# The window tests that watch the first frames, run on a real X server (Xvfb) under openbox
# instead of offscreen: the main window's first frame already shows the catalogue, and the
# Screenshot window is painted at the picture's size from its first frame on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
ui_tests=${UI_TESTS:-$root/build/tests/ui/ui_tests}

xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
source "$root/tests/e2e/virtual-display.sh"
start_virtual_display
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$ui_tests" --gtest_filter='*TheFirstFrameAlreadyShowsTheCatalogue:*OpensAtThePictureSizeFromTheFirstFrame'
