#!/usr/bin/env bash
# Starts the browser on the sample disc under Xvfb and openbox, with a recording xdg-open
# first on PATH, and drives it like a user: Enter, a main menu press, a click on the preview,
# closing the Screenshot window and then the close area. The opener also notes its
# environment: the loader's and Qt's settings must reach it as the browser was given them
# (none of the browser's own), and nothing the launcher set for the browser alone.
#   AUTORUN    what to start (default: build/qt/autorun), in the disc's folder
#   DISC_ROOT  the disc (default: sample-disc)
#   GIVEN_ENVIRONMENT  NAME=VALUE lines given to what is started, as a user's settings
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
start_session

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits until the log has $1 lines; prints the last one.
wait_opened() {
    for _ in $(seq 50); do
        [ "$(wc -l <"$log")" -ge "$1" ] && { tail -n 1 "$log"; return; }
        sleep 0.1
    done
    fail "nothing was opened (expected $1 requests)"
}

wait_window() {
    for _ in $(seq 100); do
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
env -u GIVEN_ENVIRONMENT "${given[@]}" OPENED_LOG="$log" PATH="$work/bin:$PATH" "$autorun" &
app=$!
main=$(wait_window '^autorun$')
sleep 1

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
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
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
    CDPATH POSIXLY_CORRECT; do
    expected=$(given_as "$name")
    seen=$(grep -z "^$name=" "$log.environment" | tr -d '\0' || echo "$name")
    [ "$seen" = "$expected" ] || fail "the opener got '$seen', not '$expected'"
done
! grep -qz '^DISC_LAUNCHER_PID=' "$log.environment" || fail "the opener got the launcher's DISC_LAUNCHER_PID"
echo "browse, open, Screenshot window and close: all as expected"
