#!/usr/bin/env bash
# Starts the browser on the sample disc under Xvfb and openbox, in a D-Bus session of its own
# with the accessibility bus switched on, and reads and drives it as a screen reader does
# (screen-reader.py, through AT-SPI). Afterwards nothing of the session may be left running.
#   AUTORUN    what to start (default: build/qt/autorun), in the disc's folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
autorun=${AUTORUN:-$root/build/qt/autorun}
work=$(mktemp -d)

source "$root/tests/support/virtual-display.sh"
# The accessibility services keep their sockets and settings here; settings stay in memory.
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export GSETTINGS_BACKEND=memory
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_session

# The session's bus address marks every process it started, wherever it was reparented.
dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$1/bus"; exec /usr/bin/python3 "$2" "$3" "$4"' \
    sh "$work" "$here/screen-reader.py" "$autorun" "$root/sample-disc"

bus=$(cat "$work/bus")
for _ in $(seq 50); do
    left=$(grep -lzF "DBUS_SESSION_BUS_ADDRESS=$bus" /proc/[0-9]*/environ 2>/dev/null || true)
    [ -z "$left" ] && exit 0
    sleep 0.1
done
echo "FAIL: left running after the session: $(for f in $left; do tr '\0' ' ' <"${f%environ}cmdline"; echo; done)" >&2
exit 1
