#!/usr/bin/env bash
# The browser on a disc that is a file system of its own, as a CD mounted at
# /media/USER/LABEL is (here a tmpfs, in a mount namespace of the test's own), opening items
# whose paths Windows reads otherwise than Linux would: one that climbs with ".." above the
# disc opens a path on the disc (Windows stops at the drive's root, where the program runs),
# and items whose names end in dots or spaces open the folder named without them, as on
# Windows. The opener gets each as one file URL.
# Needs root and mount namespaces; skipped (77) without them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
autorun=${AUTORUN:-$root/build/qt/autorun}
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "SKIP: mounting a disc needs root and mount namespaces"
    exit 77
fi
work=$(mktemp -d)
log=$work/opened.log
: >"$log"

# The disc: three items of the first section, in the catalogue's order.
src=$work/source
mkdir -p "$src/DB" "$src/Data/Java/Data/AirCombat1942" "$src/windows"
cp "$root/sample-disc/Data/Java/Data/AirCombat1942/pic1.jpg" "$src/Data/Java/Data/AirCombat1942/"
: >"$src/windows/notepad.exe"
printf '1@Dots@AirCombat1942.@\r\n1@Spaces@AirCombat1942  @\r\n1@Up@..\\..\\..\\..\\..\\windows\\notepad.exe@\r\n' \
    >"$src/DB/dbjava.mob"
for f in dbsoft dbinstruktion dbMIDI dbArticles Menu AboutManual AboutMIDI; do
    : >"$src/DB/$f.mob"
done
disc=$work/media/user/DISC
mkdir -p "$disc"

mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<'SH'
#!/bin/sh
printf '%s|%s\n' "$#" "$1" >>"$OPENED_LOG"
SH
chmod +x "$work/bin/xdg-open"

source "$root/tests/support/virtual-display.sh"
start_session --no-window-manager
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

OPENED_LOG=$log PATH="$work/bin:$PATH" unshare -m sh -c \
    'mount -t tmpfs -o mode=755 disc "$1" && cp -R "$2/." "$1/" && cd "$1" && exec "$3"' \
    sh "$disc" "$src" "$autorun" &
app=$!
main=
for _ in $(seq 600); do
    main=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) || true
    [ -n "$main" ] && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
[ -n "$main" ] || fail "the browser window did not appear"
sleep 1

for i in 1 2 3; do
    xdotool key --window "$main" Return
    for _ in $(seq 300); do [ "$(wc -l <"$log")" -ge "$i" ] && break; sleep 0.1; done
    xdotool key --window "$main" Down
    sleep 0.1
done
[ "$(wc -l <"$log")" -eq 3 ] || fail "expected 3 opens, got: $(cat "$log")"
expected="1|file://$disc/Data/Java/Data/AirCombat1942
1|file://$disc/Data/Java/Data/AirCombat1942
1|file://$disc/windows/notepad.exe"
[ "$(cat "$log")" = "$expected" ] || fail "opened (- expected, + got):
$(diff <(echo "$expected") "$log" | sed -n 's/^[<>]/    &/p')"
echo "on a mounted disc: '..' stays on the disc, trailing dots and spaces dropped, as on Windows"
