#!/usr/bin/env bash
# The window looks the same where the system lacks its font: started through the launcher on
# a system without Qt, its picture with the system's Liberation fonts hidden is the picture
# with them there, pixel for pixel. Without the folder's own fonts it is not (so the
# comparison can tell).
# Usage: font.sh DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
disc=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sandbox=$here/without-system-qt.sh
"$sandbox" true || exit $? # 77 where no sandbox can be made: skipped
left=$(HIDE_FONTS=1 "$sandbox" fc-list 'Liberation Sans' family)
[ -z "$left" ] || { echo "FAIL: the sandbox still has $left" >&2; exit 1; }

# The same disc without its fonts (files linked, not copied; the program archived again).
cp -al "$disc" "$work/nofonts"
"$here/unpack.sh" "$disc" "$work/program"
rm -r "$work/program/fonts" "$work/nofonts/.linux/program.tar.xz"
find "$work/program/lib" -type l -delete
tar -C "$work/program" -cf - . | xz -0 >"$work/nofonts/.linux/program.tar.xz"

shot() { # name hide-fonts disc
    printf '#!/bin/sh\nHIDE_FONTS=%s exec %q %q\n' "$2" "$sandbox" "$3/autorun" >"$work/start-$1"
    chmod +x "$work/start-$1"
    AUTORUN=$work/start-$1 "$root/tests/qt/screenshot.sh" "$work/$1.png" >/dev/null
}
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }

shot system 0 "$disc"
shot bundled 1 "$disc"
shot fallback 1 "$work/nofonts"
status=0
same=$(differing system bundled)
[ "$same" = 0 ] || { echo "FAIL: with the system's fonts hidden, $same pixels differ" >&2; status=1; }
changed=$(differing system fallback)
[ "$changed" != 0 ] || { echo "FAIL: without any Liberation Sans the window looks the same" >&2; status=1; }
[ "$status" -eq 0 ] && echo "the folder's font draws the window as the installed one does ($changed pixels differ without it)"
exit "$status"
