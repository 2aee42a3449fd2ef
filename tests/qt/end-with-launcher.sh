#!/usr/bin/env bash
# The browser ends with the launcher that named itself in DISC_LAUNCHER_PID, also when the
# launcher is killed outright (it runs from a folder the launcher would have removed); without
# the variable it runs on after its parent (so the test can tell); named launcher already gone,
# it ends at once.
# Usage: end-with-launcher.sh   (AUTORUN names the program; the offscreen platform)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
autorun=${AUTORUN:-$root/build/qt/autorun}
source "$root/tests/support/virtual-display.sh" # ended_within
XDG_RUNTIME_DIR=$(mktemp -d)
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR
# What this test started, as "id start-time": the id of a process that has ended is soon
# another's (ids are few, and other tests make processes by the thousand), so only a process
# that is still the one started is ended at exit.
started=()
start_time() { # pid
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    set -- ${stat##*) }
    echo "${20}"
}
remember() { # pid
    started+=("$1 $(start_time "$1")")
}
cleanup() {
    local entry
    for entry in "${started[@]}"; do
        if [ -n "${entry#* }" ] && [ "$(start_time "${entry%% *}")" = "${entry#* }" ]; then
            kill -9 "${entry%% *}" 2>/dev/null || true
        fi
    done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
cd "$root/sample-disc"
fail=0

# Starts a launcher stand-in (a shell waiting for the browser, as the disc's launcher does); its
# process id in $launcher, the browser's in $browser.
start() { # name-itself (1 or 0)
    if [ "$1" = 1 ]; then
        sh -c 'DISC_LAUNCHER_PID=$$ "$0"; :' "$autorun" &
    else
        sh -c '"$0"; :' "$autorun" &
    fi
    launcher=$!
    remember "$launcher"
    browser=
    for _ in $(seq 300); do
        browser=$(pgrep -P "$launcher" || true)
        [ -n "$browser" ] && break
        sleep 0.1
    done
    [ -n "$browser" ] || { echo "FAIL: the browser did not start" >&2; exit 1; }
    remember "$browser"
    sleep 1 # well into its event loop
}
start 1
kill -9 "$launcher"
ended_within "$browser" 20 || { echo "FAIL: the browser ran on after its launcher was killed" >&2; fail=1; }

start 0
kill -9 "$launcher"
if ended_within "$browser" 2; then
    echo "FAIL: without DISC_LAUNCHER_PID the browser ended with its parent too" >&2
    fail=1
fi
kill "$browser" 2>/dev/null || true

# Process 1 is nobody's launcher here: the browser ends at once, with status 0.
status=0
DISC_LAUNCHER_PID=1 timeout 20 "$autorun" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: named launcher gone: status $status" >&2; fail=1; }

[ "$fail" -eq 0 ] && echo "the browser ends with its launcher, and only with it"
exit "$fail"
