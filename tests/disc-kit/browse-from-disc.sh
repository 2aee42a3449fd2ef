#!/usr/bin/env bash
# The end-to-end browse test (tests/e2e/browse.sh), driven through the disc's launcher, on a
# system without Qt, ICU, libjpeg, the xcb helper and xkbcommon libraries
# (without-system-qt.sh). One of three ways the disc can be mounted:
#   exec       execute bits shown, as a Rock Ridge disc: the desktop runs ./autorun
#   no-x-bits  no execute bit anywhere (Joliet-only, FAT with showexec): /bin/sh autorun.sh
#   noexec     a noexec mount (as root: a private bind mount): /bin/sh autorun.sh
#   noexec-runtime  the runtime folder mounted noexec (as root): the launcher passes it over
#              for the temporary folder
#   no-session-bus  as exec, on a display with no D-Bus session bus: nothing starts one
# When the browser has ended, the runtime folder holds the copy kept for the session (0700) and
# nothing else; one unpacked for a single start is gone. The user's own loader and Qt settings,
# given to the launcher, reach what the browser opens as they were.
# Usage: browse-from-disc.sh MODE DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mode=$1
disc=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=$here/without-system-qt.sh
"$sandbox" true || exit $? # 77 where no sandbox can be made: skipped

session_bus=
case $mode in
exec | no-session-bus)
    start="exec '$sandbox' '$disc/autorun'"
    [ "$mode" = exec ] || session_bus=none
    ;;
no-x-bits)
    cp -R "$disc" "$work/disc"
    disc=$work/disc
    find "$disc" -type f -exec chmod a-x {} +
    start="exec '$sandbox' /bin/sh '$disc/autorun.sh'"
    ;;
noexec | noexec-runtime)
    if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
        echo "SKIP: a noexec mount needs root and mount namespaces"
        exit 77
    fi
    ;;&
noexec-runtime)
    start="exec unshare -m sh -c \"mount -t tmpfs -o noexec,mode=700 none '$work/runtime' && exec '$sandbox' /bin/sh '$disc/autorun.sh'\""
    ;;
noexec)
    start="exec unshare -m sh -c \"mount --bind '$disc' '$disc' && mount -o remount,bind,noexec '$disc' && exec '$sandbox' /bin/sh '$disc/autorun.sh'\""
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
printf '#!/bin/sh\n%s\n' "$start" >"$work/start"
chmod +x "$work/start"

mkdir -m 700 "$work/runtime" "$work/tmp"
given=$'LD_LIBRARY_PATH=/nonexistent/user-lib\nQT_PLUGIN_PATH=/nonexistent/user-plugins\nQT_QPA_PLATFORM=wayland\nCDPATH=/'
NO_SESSION_BUS=${session_bus:+1} XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp AUTORUN=$work/start \
    DISC_ROOT=$disc GIVEN_ENVIRONMENT=$given "$root/tests/e2e/browse.sh"

kept=
[ "$mode" = noexec-runtime ] || kept="disc-browser-$(sed -n 's/^program_id=//p' "$disc/autorun") 700"
left=$(find "$work/runtime" "$work/tmp" -mindepth 1 -maxdepth 1 -printf '%P %m\n')
if [ "$left" != "$kept" ]; then
    echo "FAIL: left in the runtime and temporary folders: '$left', expected '$kept'" >&2
    exit 1
fi
