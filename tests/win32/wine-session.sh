# Sourced by the window tests of autorun.exe: the program under Wine on the run's virtual
# display (no window manager: Wine places and draws its windows itself), with the probe
# (wine_probe.exe) for what X cannot see. The Wine prefix and the display are the run's own
# (WINEPREFIX; wine-prefix.sh made both). Set `program` and `probe` (Linux paths) first.
source "$(dirname "${BASH_SOURCE[0]}")/../support/virtual-display.sh"
read -r DISPLAY _ <"$WINEPREFIX.display"
export DISPLAY

fail=0
check() { # description, then the command that must succeed
    local what=$1
    shift
    "$@" >/dev/null 2>&1 || { echo "FAIL: $what" >&2; fail=1; }
}

probe() {
    wine "$probe" "$@" 2>/dev/null
}

# Starts the program in DISC's folder and waits for its main window (sets app and window).
start_autorun() { # disc
    (cd "$1" && exec wine "$program") >/dev/null 2>&1 &
    app=$!
    window=
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: no window titled autorun" >&2
    return 1
}

# Waits until the probe's answer to ARGS... is EXPECTED (50 tries, over 10 s with the probe's own
# start); false if it never is.
wait_probe() { # expected args...
    local expected=$1 _
    shift
    for _ in $(seq 50); do
        [ "$(probe "$@")" = "$expected" ] && return 0
        sleep 0.2
    done
    return 1
}

# Waits for the program to end (30 s: a Wine process ends slowly on a loaded machine); checks it
# did, with status 0.
expect_ended() { # what ended it
    local status=0 _
    for _ in $(seq 300); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        echo "FAIL: still running after $1" >&2
        fail=1
        stop_process "$app"
    else
        wait "$app" || status=$?
        check "exit status 0 after $1 (not $status)" test "$status" = 0
    fi
    app=
}
