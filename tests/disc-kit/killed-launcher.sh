#!/usr/bin/env bash
# The real browser started through the launcher where it runs from a folder of its own (no
# runtime folder): killed outright, the launcher takes the browser with it, and the next start
# removes the folder it left. That browser takes SIGINT as usual: it ends on it, and the
# launcher then removes its folder.
# Usage: killed-launcher.sh DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
disc=$(cd "$1" && pwd)
work=$(mktemp -d)
source "$root/tests/support/virtual-display.sh"
start_session --no-window-manager
unset XDG_RUNTIME_DIR QT_QPA_PLATFORM
mkdir -m 700 "$work/tmp"
export TMPDIR=$work/tmp

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Starts the launcher; its process id in $launcher, the browser's in $browser once its window
# is there.
start() {
    # As from a terminal: SIGINT and SIGQUIT as usual (a background job of a script ignores them).
    env --default-signal=INT,QUIT sh "$disc/autorun.sh" >/dev/null 2>&1 &
    launcher=$!
    app=$launcher
    browser=
    for _ in $(seq 300); do
        browser=$(pgrep -P "$launcher" || true)
        [ -n "$browser" ] && xdotool search --onlyvisible --name '^autorun$' >/dev/null 2>&1 && return 0
        kill -0 "$launcher" 2>/dev/null || break
        sleep 0.1
    done
    fail "the browser's window did not appear"
}
start
folder=$(find "$work/tmp" -mindepth 1 -maxdepth 1 -name 'disc-browser.*')
[ -n "$folder" ] || fail "no folder of its own in the temporary folder"
kill -9 "$launcher"
wait "$launcher" 2>/dev/null || true
app=
if ! ended_within "$browser" 20; then
    kill "$browser"
    fail "the browser ran on after its launcher was killed"
fi
[ -d "$folder" ] || fail "the killed launcher's folder is gone already (so nothing tests its removal)"

start
[ ! -e "$folder" ] || fail "the next start left the killed launcher's folder: $folder"
kill -INT "$browser"
ended_within "$browser" 20 || fail "the browser did not end on SIGINT"
ended_within "$launcher" 20 || fail "the launcher did not end with the browser"
app=
# (Qt makes itself a runtime folder there when the session names none: not the launcher's.)
left=$(find "$work/tmp" -mindepth 1 -maxdepth 1 ! -name 'runtime-*')
[ -z "$left" ] || fail "left in the temporary folder: $left"
echo "a killed launcher takes the browser with it; its folder goes at the next start"
