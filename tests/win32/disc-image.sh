#!/usr/bin/env bash
# The disc for both systems, as make-disc.sh made it with the Windows program and make-iso.sh
# writes it: autorun.exe and autorun.inf at the root in the Joliet tree, which Windows reads,
# and in Rock Ridge; the Linux launcher, .linux/ and .xdg-volume-info in Rock Ridge only.
# autorun.inf starts the program, shows its icon and the disc's name (beyond ASCII in UTF-16).
# Then the Windows part alone (add-windows-program.sh): an ASCII name, no program, a program
# that is not there, a name autorun.inf cannot hold.
# Usage: disc-image.sh DISC_DIR PROGRAM.exe DISC_NAME
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
disc=$(cd "$1" && pwd)
program=$2
disc_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # description, then the command that must succeed
    local what=$1
    shift
    "$@" >/dev/null 2>&1 || { echo "FAIL: $what" >&2; fail=1; }
}

image=$work/disc.iso
"$root/scripts/make-iso.sh" "$disc" "$image" BOTH_SYSTEMS >/dev/null

joliet=$(isoinfo -J -f -i "$image")
rock_ridge=$(isoinfo -R -f -i "$image")
for path in /autorun.exe /autorun.inf; do
    check "$path in Joliet" grep -qx "$path" <<<"$joliet"
    check "$path in Rock Ridge" grep -qx "$path" <<<"$rock_ridge"
done
for path in /autorun /autorun.sh /.linux /.xdg-volume-info; do
    check "$path not in Joliet" bash -c '! grep -q "^$0\(/\|$\)" <<<"$1"' "$path" "$joliet"
    check "$path in Rock Ridge" grep -qx "$path" <<<"$rock_ridge"
done

isoinfo -J -i "$image" -x /autorun.exe >"$work/autorun.exe"
check "autorun.exe is the Windows program" cmp "$work/autorun.exe" "$program"
isoinfo -J -i "$image" -x /autorun.inf >"$work/autorun.inf"
check "autorun.inf in UTF-16 with its byte-order mark" \
    test "$(head -c2 "$work/autorun.inf" | od -An -tx1 | tr -d ' ')" = fffe
expected=$(printf '[autorun]\r\nopen=autorun.exe\r\nicon=autorun.exe,0\r\nlabel=%s\r\n' "$disc_name")
check "autorun.inf starts autorun.exe with its icon and the disc's name" \
    test "$(tail -c +3 "$work/autorun.inf" | iconv -f UTF-16LE -t UTF-8)" = "$expected"

# The Windows part alone, on a folder of its own.
part=$work/part
mkdir -p "$part"
WINDOWS_PROGRAM=$program "$root/scripts/add-windows-program.sh" "$part" "SAMPLE DISC"
check "an ASCII name: autorun.inf in plain text" \
    test "$(cat "$part/autorun.inf")" = "$(printf '[autorun]\r\nopen=autorun.exe\r\nicon=autorun.exe,0\r\nlabel=SAMPLE DISC\r')"
WINDOWS_PROGRAM= "$root/scripts/add-windows-program.sh" "$part" "SAMPLE DISC"
check "no Windows program: an earlier one removed" test ! -e "$part/autorun.exe" -a ! -e "$part/autorun.inf"
check "a Windows program that is not there is refused" \
    bash -c '! WINDOWS_PROGRAM="$0" "$1" "$2" name' "$work/missing.exe" \
    "$root/scripts/add-windows-program.sh" "$part"
check "a name with a line break is refused" \
    bash -c '! WINDOWS_PROGRAM="$0" "$1" "$2" "$(printf "two\nlines")"' "$program" \
    "$root/scripts/add-windows-program.sh" "$part"
check "nothing added for a refused name" test ! -e "$part/autorun.inf"

[ "$fail" -eq 0 ] && echo "autorun.exe and autorun.inf in Joliet and Rock Ridge, the Linux launcher in Rock Ridge only"
exit "$fail"
