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
