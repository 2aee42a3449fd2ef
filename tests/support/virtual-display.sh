# Sourced by the scripts that drive a real window. start_virtual_display starts Xvfb on a
# display no other server holds, returns once a client has reached it, and sets DISPLAY and
# xvfb (the server's process id, for the caller's cleanup). The display number is drawn at
# random from a wide range: with Xvfb choosing the lowest free one itself, parallel tests all
# met on the lowest numbers, reusing the one a server was just giving up, and under load a
# program once failed to reach the display :0 its test had just seen working. Xvfb reports on a pipe when it is ready; one that finds
# its display taken, or reports a display no client then reaches, is replaced, up to five
# times.
start_virtual_display() {
    local dir number _ attempt
    for attempt in 1 2 3 4 5; do
        dir=$(mktemp -d)
        mkfifo "$dir/display"
        Xvfb ":$((100 + RANDOM % 30000))" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
        xvfb=$!
        number=
        read -r -t 60 number <"$dir/display" || true
        rm -rf "$dir"
        if [ -n "$number" ]; then
            export DISPLAY=:$number
            for _ in $(seq 50); do
                xdpyinfo >/dev/null 2>&1 && return 0
                kill -0 "$xvfb" 2>/dev/null || break
                sleep 0.1
            done
        fi
        echo "Xvfb (attempt $attempt) ${number:+on :$number }did not take clients; starting another" >&2
        stop_process "$xvfb"
        xvfb=
    done
    echo "Xvfb did not start" >&2
    return 1
}

# Ends a process this script started and waits for it, so that the next server or window
# manager never meets one still shutting down. Process ids are few (32,768 here) and a test
# run makes tens of thousands of processes: one that ended by itself may have passed its id on
# to another test's process, even its display server. So only a child of this shell is ended,
# or, for one another script started (COMMAND given), a process of that command's name.
stop_process() { # pid [command]
    [ -n "$1" ] || return 0
    if [ -n "${2:-}" ]; then
        [ "$(cat "/proc/$1/comm" 2>/dev/null)" = "$2" ] || return 0
    else
        [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = "$BASHPID" ] || return 0
    fi
    kill "$1" 2>/dev/null || return 0
    local _
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Whether process PID ends within SECONDS.
ended_within() { # pid seconds
    local _
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Ends what start_session started: the program ($app), the window manager, the server, the
# runtime folder it made, and the caller's scratch folder ($work), whichever are there.
end_session() {
    stop_process "${app:-}"
    stop_process "${wm:-}"
    stop_process "${xvfb:-}"
    [ -n "${own_runtime:-}" ] && rm -rf "$own_runtime"
    [ -n "${work:-}" ] && rm -rf "$work"
    return 0
}

# A virtual display for a test, with openbox managing it unless "--no-window-manager" is
# given; returns once the window manager has taken the screen, so that a window mapped next
# is managed from its first frame. Everything is ended when the script exits.
start_session() {
    app=
    wm=
    xvfb=
    own_runtime=
    trap end_session EXIT
    export QT_QPA_PLATFORM=xcb
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        own_runtime=$(mktemp -d)
        export XDG_RUNTIME_DIR=$own_runtime
    fi
    if [ "${1:-}" = --no-window-manager ]; then
        start_virtual_display
        return
    fi
    # A window manager that ends at once, twice, is told what it said, and another display is
    # tried: under load one once found its screen taken.
    local _ display attempt said
    said=$(mktemp)
    for display in 1 2; do
        start_virtual_display || break
        for attempt in 1 2; do
            openbox --sm-disable >"$said" 2>&1 &
            wm=$!
            for _ in $(seq 300); do
                if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                    rm -f "$said"
                    return 0
                fi
                kill -0 "$wm" 2>/dev/null || break
                sleep 0.1
            done
            kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb on $DISPLAY ended" >&2; break; }
            echo "openbox (attempt $attempt on $DISPLAY) did not take the screen; it said:" >&2
            sed 's/^/  /' "$said" >&2
            stop_process "$wm"
            wm=
        done
        stop_process "$xvfb"
        xvfb=
    done
    rm -f "$said"
    return 1
}
