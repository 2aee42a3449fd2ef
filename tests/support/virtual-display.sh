# Sourced by the scripts that drive a real window. start_virtual_display starts Xvfb on a
# display that is this script's alone for the server's whole life, returns once a client has
# reached that very server, and sets DISPLAY and xvfb (the server's process id, for the
# caller's cleanup).
#
# A display number is drawn at random from a wide range and taken in two steps: first a lock
# of this project's tests (a file locked with flock, held by this shell and the server it
# starts until both have ended), then the X server's own lock, which Xvfb takes. The X lock
# alone was not enough: a lock whose process id another process namespace wrote looks stale,
# and two servers then share a number; under load a test once reached none, or another's.
# So the server is checked to be the one listening on the display's sockets before any
# client is started, and a number that fails any of this is given up for another.
display_locks=/tmp/.disc-test-displays

# Takes this project's lock on display NUMBER: true with the lock held on file descriptor
# $display_lock_fd (inherited by the server), false when another holds it.
take_display_lock() { # number
    local file=$display_locks/$1.lock fd
    mkdir -p "$display_locks" 2>/dev/null && chmod 1777 "$display_locks" 2>/dev/null
    exec {fd}>>"$file" || return 1
    # The file may have been removed by the holder before this lock was granted: a lock on a
    # removed file locks nothing.
    if ! flock -n "$fd" ||
        [ "$(stat -c %d:%i "$file" 2>/dev/null)" != "$(stat -L -c %d:%i "/proc/$BASHPID/fd/$fd")" ]; then
        exec {fd}>&-
        return 1
    fi
    display_lock_fd=$fd
    display_lock_file=$file
}

release_display_lock() {
    [ -n "${display_lock_fd:-}" ] || return 0
    rm -f "$display_lock_file"
    exec {display_lock_fd}>&-
    display_lock_fd=
}

# Whether process PID is the one listening on display NUMBER's sockets (the abstract one
# clients try first, and the file), and no other process is.
serves_display() { # pid number
    local inodes inode found=
    inodes=$(awk -v a="@/tmp/.X11-unix/X$2" -v f="/tmp/.X11-unix/X$2" \
        '($8 == a || $8 == f) && $4 == "00010000" {print $7}' /proc/net/unix 2>/dev/null)
    [ -n "$inodes" ] || return 1
    for inode in $inodes; do
        find "/proc/$1/fd" -maxdepth 1 -lname "socket:\[$inode\]" 2>/dev/null | grep -q . || return 1
        found=1
    done
    [ -n "$found" ]
}

start_virtual_display() {
    local dir number _ attempt
    for attempt in 1 2 3 4 5 6 7 8; do
        number=$((100 + RANDOM % 30000))
        # Taken by another test, or by any X server: another number.
        if ! take_display_lock "$number"; then
            continue
        fi
        if [ -e "/tmp/.X$number-lock" ]; then
            release_display_lock
            continue
        fi
        dir=$(mktemp -d)
        mkfifo "$dir/display"
        Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
        xvfb=$!
        local ready=
        read -r -t 60 ready <"$dir/display" || true
        rm -rf "$dir"
        if [ "$ready" = "$number" ] && serves_display "$xvfb" "$number"; then
            export DISPLAY=:$number
            for _ in $(seq 50); do
                if xdpyinfo >/dev/null 2>&1; then
                    # Still the one answering: not replaced while the client connected.
                    serves_display "$xvfb" "$number" && return 0
                    break
                fi
                kill -0 "$xvfb" 2>/dev/null || break
                sleep 0.1
            done
        fi
        echo "Xvfb (attempt $attempt) on :$number did not serve its display alone; starting another" >&2
        stop_process "$xvfb"
        xvfb=
        release_display_lock
    done
    echo "Xvfb did not start" >&2
    return 1
}

# Ends the server of display NUMBER that another script started (its process id PID), if it
# still is that server: an id may have passed on to another process since. Its lock's file
# goes too, where no one holds it any more.
stop_display_server() { # pid number
    serves_display "$1" "$2" || return 0
    stop_process "$1" Xvfb
    if take_display_lock "$2"; then release_display_lock; fi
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

# A D-Bus session bus of the test's own, as a desktop session has: the programs a test starts
# join it, as they would a desktop's, instead of finding none (where D-Bus's X11 launcher is
# installed, a program that finds none has one started for it, which outlives the test). Its
# address, unique to it, marks every process started in it (session_bus_address). The bus
# keeps its own files (dbus-1/services) in a runtime folder of its own, so that what a test
# finds in the session's runtime folder is what the programs it tests made.
start_session_bus() {
    local out _
    out=$(mktemp)
    session_bus_runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$session_bus_runtime \
        dbus-daemon --session --nofork --nopidfile --print-address=1 >"$out" 2>/dev/null </dev/null &
    session_bus=$!
    session_bus_address=
    for _ in $(seq 100); do
        session_bus_address=$(head -n 1 "$out")
        [ -n "$session_bus_address" ] && break
        kill -0 "$session_bus" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$out"
    if [ -z "$session_bus_address" ]; then
        echo "the session bus did not start" >&2
        return 1
    fi
    export DBUS_SESSION_BUS_ADDRESS=$session_bus_address
}

# Ends the bus and whatever was started in it (marked by its address), after a moment to end
# by themselves.
stop_session_bus() {
    [ -n "${session_bus:-}" ] || return 0
    stop_process "$session_bus"
    session_bus=
    rm -rf "$session_bus_runtime"
    local left _ pid
    for _ in $(seq 30); do
        left=$(grep -lzFx "DBUS_SESSION_BUS_ADDRESS=$session_bus_address" /proc/[0-9]*/environ 2>/dev/null |
            sed 's|^/proc/\([0-9]*\)/environ$|\1|' | grep -vx "$$" || true)
        [ -z "$left" ] && return 0
        sleep 0.1
    done
    for pid in $left; do kill "$pid" 2>/dev/null || true; done
}

# Ends what start_session started: the program ($app), the window manager, the server and its
# display, the session bus, the runtime folder it made, and the caller's scratch folder
# ($work), whichever are there.
end_session() {
    stop_process "${app:-}"
    stop_process "${wm:-}"
    stop_process "${xvfb:-}"
    release_display_lock
    stop_session_bus
    [ -n "${own_runtime:-}" ] && rm -rf "$own_runtime"
    [ -n "${work:-}" ] && rm -rf "$work"
    return 0
}

# A virtual display for a test, with a session bus of its own and openbox managing it; returns
# once the window manager has taken the screen, so that a window mapped next is managed from
# its first frame. Everything is ended when the script exits. Options:
#   --no-window-manager  no window manager
#   --no-session-bus     no session bus, as on a bare X display (DBUS_SESSION_BUS_ADDRESS unset)
start_session() {
    app=
    wm=
    xvfb=
    own_runtime=
    session_bus=
    trap end_session EXIT
    local window_manager=1 bus=1 option
    for option in "$@"; do
        case $option in
        --no-window-manager) window_manager= ;;
        --no-session-bus) bus= ;;
        *) echo "start_session: unknown option $option" >&2; return 2 ;;
        esac
    done
    export QT_QPA_PLATFORM=xcb
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        own_runtime=$(mktemp -d)
        export XDG_RUNTIME_DIR=$own_runtime
    fi
    if [ -n "$bus" ]; then
        start_session_bus
    else
        unset DBUS_SESSION_BUS_ADDRESS
    fi
    if [ -z "$window_manager" ]; then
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
        release_display_lock
    done
    rm -f "$said"
    return 1
}
