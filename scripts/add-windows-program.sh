#!/usr/bin/env bash
# The Windows part of a disc folder, called by make-disc.sh: autorun.exe at the root and the
# autorun.inf that has Windows start it (AutoPlay, or a double click on the drive) with the
# root as its working folder, the disc shown with the program's icon and the disc's name.
# Without a Windows program the folder gets neither, and an earlier run's are removed.
# Usage: scripts/add-windows-program.sh OUT_DIR DISC_NAME
#   WINDOWS_PROGRAM  the program (default: build-windows/autorun.exe where it exists;
#                    set and empty: no Windows program)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 OUT_DIR DISC_NAME" >&2; exit 2; }
out=$1
disc_name=$2

rm -f "$out/autorun.exe" "$out/autorun.inf"
if [ -z "${WINDOWS_PROGRAM+set}" ]; then
    program=$root/build-windows/autorun.exe
    [ -f "$program" ] || exit 0
else
    program=$WINDOWS_PROGRAM
    [ -n "$program" ] || exit 0
    [ -f "$program" ] || { echo "$program: no such Windows program (WINDOWS_PROGRAM)" >&2; exit 1; }
fi
if [[ $disc_name =~ [[:cntrl:]] ]]; then
    echo "the disc's name has a control character, which autorun.inf cannot hold" >&2
    exit 1
fi

install -m 644 "$program" "$out/autorun.exe"
inf() {
    printf '[autorun]\r\nopen=autorun.exe\r\nicon=autorun.exe,0\r\nlabel=%s\r\n' "$disc_name"
}
if LC_ALL=C grep -q '[^ -~]' <<<"$disc_name"; then
    # Windows reads a name beyond ASCII from a UTF-16 file with its byte-order mark.
    { printf '\xff\xfe'; inf | iconv -f UTF-8 -t UTF-16LE; } >"$out/autorun.inf"
else
    inf >"$out/autorun.inf"
fi
chmod 644 "$out/autorun.inf"
