#!/usr/bin/env bash
# The Windows tests' own Wine prefix (WINEPREFIX, environment from WineTests.cmake):
#   wine-prefix.sh start PREFIX   removes what an earlier run left and makes the prefix anew
#   wine-prefix.sh stop PREFIX    ends Wine's server and the programs left in the prefix
set -euo pipefail
action=$1
export WINEPREFIX=$2
case $action in
start)
    if [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
    # About 20 s. (A persistent server, wineserver -p, would make wineboot wait a minute
    # more for the prefix's services.)
    wineboot -i
    ;;
stop)
    wineserver -k 2>/dev/null || true
    ;;
*)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
