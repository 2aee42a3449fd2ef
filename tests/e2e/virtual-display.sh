# Sourced by the scripts that drive a real window. start_virtual_display starts Xvfb on a
# display no other server holds, returns once it accepts clients, and sets DISPLAY and xvfb
# (the server's process id, for the caller's cleanup). Xvfb picks the display itself and
# reports it when it is ready, so parallel tests neither collide nor race its start-up.
start_virtual_display() {
    local dir number
    dir=$(mktemp -d)
    mkfifo "$dir/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
    xvfb=$!
    if ! read -r -t 60 number <"$dir/display" || [ -z "$number" ]; then
        rm -rf "$dir"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -rf "$dir"
    export DISPLAY=:$number
}

# Ends what start_session started: the program ($app), the window manager, the server, and
# the caller's scratch folder ($work), whichever of them are there.
end_session() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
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
    trap end_session EXIT
    start_virtual_display
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    [ "${1:-}" = --no-window-manager ] && return 0
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    local _
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "openbox did not take the screen" >&2
    return 1
}
