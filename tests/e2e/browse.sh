#!/usr/bin/env bash
# Starts the browser on the sample disc under Xvfb and openbox, with a recording xdg-open
# first on PATH, and drives it like a user: Enter, a main menu press, a click on the preview,
# closing the Screenshot window and then the close area. The opener also notes its
# environment: the loader's and Qt's settings must reach it as the browser was given them
# (none of the browser's own), and nothing the launcher set for the browser alone. The session
# has a D-Bus session bus of its own, which the browser joins (screen readers reach it there);
# with NO_SESSION_BUS=1 it has none, as a bare X display, and the browser starts none. Either
# way nothing started for the browser runs on after it has ended.
#   AUTORUN    what to start (default: build/qt/autorun), in the disc's folder
#   DISC_ROOT  the disc (default: sample-disc)
#   GIVEN_ENVIRONMENT  NAME=VALUE lines given to what is started, as a user's settings
#   NO_SESSION_BUS     1: no session bus
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
autorun=${AUTORUN:-$root/build/qt/autorun}
disc=$(cd "${DISC_ROOT:-$root/sample-disc}" && pwd)
work=$(mktemp -d)
log=$work/opened.log
: >"$log"

# The opener records its arguments instead of opening anything.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<'SH'
#!/bin/sh
printf '%s|%s\n' "$#" "$1" >>"$OPENED_LOG"
env -0 >"$OPENED_LOG.environment"
SH
chmod +x "$work/bin/xdg-open"

source "$root/tests/support/virtual-display.sh"
if [ "${NO_SESSION_BUS:-}" = 1 ]; then
    start_session --no-session-bus
else
    start_session
fi
# Marks every process started for the browser, wherever it was reparented.
mark=$(basename "$work")-$$

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until the log has $1 lines; prints the last one.
wait_opened() {
    for _ in $(seq 300); do
        [ "$(wc -l <"$log")" -ge "$1" ] && { tail -n 1 "$log"; return; }
        sleep 0.1
    done
    fail "nothing was opened (expected $1 requests)"
}

wait_window() {
    for _ in $(seq 600); do
        local id
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
    fail "window $1 did not appear"
}

given=()
[ -z "${GIVEN_ENVIRONMENT:-}" ] || mapfile -t given <<<"$GIVEN_ENVIRONMENT"
cd "$disc"
env -u GIVEN_ENVIRONMENT -u NO_SESSION_BUS "${given[@]}" DISC_TEST_RUN="$mark" OPENED_LOG="$log" \
    PATH="$work/bin:$PATH" "$autorun" &
app=$!
main=$(wait_window '^autorun$')
sleep 1

# Whether a process started for the browser is a client of the session's bus.
joined_bus() {
    local name pid
    for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames 2>/dev/null | grep -o '":[0-9.]*"' | tr -d '"'); do
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/ {print $2}')
        [ -n "$pid" ] && grep -qzFx "DISC_TEST_RUN=$mark" "/proc/$pid/environ" 2>/dev/null && return 0
    done
    return 1
}
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    for _ in $(seq 300); do
        joined_bus && break
        sleep 0.1
    done
    joined_bus || fail "the browser did not join the session's bus"
fi

# Screen coordinates of the content panel: the window's client area starts one pixel inside.
read -r wx wy < <(xdotool getwindowgeometry "$main" | awk '/Position/ {split($2, p, ","); print p[1], p[2]}')
px=$((wx + 1))
py=$((wy + 1 + 112))
uri_root="file://$disc"

# 1. Enter opens item 1 of section 1.
xdotool key --window "$main" Return
line=$(wait_opened 1)
[ "$line" = "1|$uri_root/Data/Java/Data/AirCombat1942" ] ||
    fail "Enter opened '$line'"

# 2. Pressing main menu entry 2, then Enter, opens item 1 of section 4.
xdotool mousemove $((px + 40)) $((py + 47 + 32 + 8)) click 1
sleep 0.3
xdotool key --window "$main" Return
line=$(wait_opened 2)
[ "$line" = "1|$uri_root/Data/MIDI/classical%20midis/Bach_Toccata" ] ||
    fail "menu 2 + Enter opened '$line'"

# 3. Back to menu 1, Down to item 2; a click on its preview opens the Screenshot window at
#    (0, 0), the size of the enlarged picture (640 x 480).
xdotool mousemove $((px + 40)) $((py + 47 + 8)) click 1
sleep 0.3
xdotool key --window "$main" Down
sleep 0.3
xdotool mousemove $((px + 494 + 146)) $((py + 45 + 108)) click 1
shot=$(wait_window '^Screenshot$')
sleep 0.5
read -r sw sh < <(xdotool getwindowgeometry "$shot" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
[ "${sw}x$sh" = "640x480" ] || fail "Screenshot window is ${sw}x$sh"
# The window manager may still be framing the window: give it a moment to settle.
frame=
for _ in $(seq 30); do
    info=$(xwininfo -id "$shot")
    ax=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    ay=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    rx=$(awk '/Relative upper-left X/ {print $4}' <<<"$info")
    ry=$(awk '/Relative upper-left Y/ {print $4}' <<<"$info")
    frame="$((ax - rx)),$((ay - ry))"
    [ "$frame" = "0,0" ] && break
    sleep 0.1
done
[ "$frame" = "0,0" ] || fail "Screenshot frame at ($frame)"

# 4. Close the Screenshot window the way a user does, then click the close area.
wmctrl -i -c "$shot"
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Screenshot$' >/dev/null 2>&1 || break; sleep 0.1; done
sleep 0.3
xdotool mousemove $((wx + 1 + 748 + 27 + 7)) $((wy + 1 + 11 + 6)) click 1
for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(wc -l <"$log")" -eq 2 ] || fail "unexpected opens: $(cat "$log")"
# What the browser was given, as the opener must see it: "NAME=VALUE", or "NAME" when unset.
given_as() {
    local setting
    for setting in "${given[@]}"; do
        [[ $setting == "$1="* ]] && { echo "$setting"; return; }
    done
    if [ -n "${!1+set}" ]; then echo "$1=${!1}"; else echo "$1"; fi
}
for name in LD_LIBRARY_PATH LD_PRELOAD QT_PLUGIN_PATH QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH \
    CDPATH POSIXLY_CORRECT DBUS_SESSION_BUS_ADDRESS; do
    expected=$(given_as "$name")
    seen=$(grep -z "^$name=" "$log.environment" | tr -d '\0' || echo "$name")
    [ "$seen" = "$expected" ] || fail "the opener got '$seen', not '$expected'"
done
! grep -qz '^DISC_LAUNCHER_PID=' "$log.environment" || fail "the opener got the launcher's DISC_LAUNCHER_PID"
# Nothing started for the browser runs on (the opener, done, included).
left=
for _ in $(seq 100); do
    left=$(grep -lzFx "DISC_TEST_RUN=$mark" /proc/[0-9]*/environ 2>/dev/null |
        sed 's|^/proc/\([0-9]*\)/environ$|\1|' || true)
    [ -z "$left" ] && break
    sleep 0.1
done
if [ -n "$left" ]; then
    for pid in $left; do
        echo "left running: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
        kill "$pid" 2>/dev/null || true
    done
    fail "processes started for the browser ran on after it ended"
fi
echo "browse, open, Screenshot window and close: all as expected"
