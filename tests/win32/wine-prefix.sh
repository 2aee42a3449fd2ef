#!/usr/bin/env bash
# The Windows tests' own Wine prefix (WINEPREFIX, environment from WineTests.cmake):
#   wine-prefix.sh start PREFIX   removes what an earlier run left, makes the prefix anew and
#                                 starts Wine's server and a virtual display for the tests
#   wine-prefix.sh stop PREFIX    ends the server, the programs left in the prefix and the
#                                 display
# One display for the run: Wine's desktop process keeps the display its first window met, so a
# window test on a display of its own would find no window. Its number and server's process
# id are in PREFIX.display ("DISPLAY PID"); window tests take it in turn (RESOURCE_LOCK).
# The server and the prefix's services (services.exe, winedevice.exe, ...) are started here
# with their output going nowhere: started by a test's program, they would hold that test's
# output open after it ended, and ctest would wait for them until the timeout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
action=$1
export WINEPREFIX=$2
display_file=$WINEPREFIX.display

stop_display() {
    [ -f "$display_file" ] || return 0
    local display pid
    read -r display pid <"$display_file"
    rm -f "$display_file"
    source "$here/../support/virtual-display.sh"
    # Started by the run that made the prefix, if it still serves its display: the file may be
    # an earlier run's, and the process id another's by now.
    stop_display_server "$pid" "${display#:}"
}
case $action in
start)
    if ! locale -a | grep -qix 'ru_RU.utf8'; then
        echo "no ru_RU.UTF-8 locale, under which Wine answers as Russian Windows:" \
            "run scripts/install-deps.sh as root" >&2
        exit 1
    fi
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    stop_display
    # About 20 s. (With a persistent server already running, wineboot would wait a minute
    # more for the prefix's services.)
    wineboot -i </dev/null >/dev/null 2>&1
    wineserver -w
    # Kept while tests follow one another; gone a minute after the last, should stop not run.
    wineserver -p60 </dev/null >/dev/null 2>&1
    # The display first: the desktop process started now keeps it.
    source "$here/../support/virtual-display.sh"
    start_virtual_display </dev/null
    echo "$DISPLAY $xvfb" >"$display_file"
    wine cmd /c exit </dev/null >/dev/null 2>&1
    ;;
stop)
    wineserver -k 2>/dev/null || true
    stop_display
    ;;
*)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
