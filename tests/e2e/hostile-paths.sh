#!/usr/bin/env bash
# Item paths with spaces, quotes, $(...), ";", a leading "-" and Cyrillic reach the desktop's
# opener as exactly one argument naming exactly that path; the opener failing changes nothing.
# The disc's own folder is named in Windows-1251 bytes (not UTF-8), and one item is a folder
# whose name is stored in those bytes too, in another letter case than the catalogue's: the
# opener gets exactly the bytes on disc.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
autorun=${AUTORUN:-$root/build/qt/autorun}
work=$(mktemp -d)
cp1251() { printf '%s' "$1" | iconv -f utf-8 -t cp1251; }
disc=$work/$(cp1251 'Диск')
log=$work/opened.log
: >"$log"

fragments=('a b' 'q"uote' '$(touch pwned)' 'x;y' '-rf' "it's" 'Игра' 'semi;$HOME' 'ШАХМАТЫ')
mkdir -p "$disc/DB" "$disc/Data/Java/Data"
chess=$(cp1251 'Шахматы')
mkdir "$disc/Data/Java/Data/$chess"
expected=()
for f in "${fragments[@]}"; do
    case "$f" in
    ШАХМАТЫ) expected+=("$disc/Data/Java/Data/$chess") ;;
    *) expected+=("$disc/Data/Java/Data/$f") ;;
    esac
done
for f in "${fragments[@]}"; do
    printf '1@%s@%s@\r\n' "$f" "$f"
done | iconv -f utf-8 -t cp1251 >"$disc/DB/dbjava.mob"
for f in dbsoft dbinstruktion dbMIDI dbArticles Menu AboutManual AboutMIDI; do
    : >"$disc/DB/$f.mob"
done

# The opener records its arguments, then fails as a missing association would.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<'SH'
#!/bin/sh
printf '%s|%s\n' "$#" "$1" >>"$OPENED_LOG"
exit 1
SH
chmod +x "$work/bin/xdg-open"

source "$root/tests/support/virtual-display.sh"
start_session --no-window-manager
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cd "$disc"
OPENED_LOG=$log PATH="$work/bin:$PATH" "$autorun" &
app=$!
main=
for _ in $(seq 600); do
    main=$(xdotool search --onlyvisible --name '^autorun$' 2>/dev/null | head -n 1) || true
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || fail "the browser window did not appear"
sleep 1

n=${#fragments[@]}
for ((i = 0; i < n; ++i)); do
    xdotool key --window "$main" Return
    for _ in $(seq 300); do [ "$(wc -l <"$log")" -gt "$i" ] && break; sleep 0.1; done
    xdotool key --window "$main" Down
    sleep 0.1
done
kill -0 "$app" 2>/dev/null || fail "the browser ended"
[ "$(wc -l <"$log")" -eq "$n" ] || fail "expected $n opens, got: $(cat "$log")"

# Every request is one file URL whose decoded path is the disc's folder plus the fragment (as
# found on disc).
decoded=()
while IFS='|' read -r count url; do
    [ "$count" = 1 ] || fail "$count arguments: $url"
    case "$url" in file://*) ;; *) fail "not a file URL: $url" ;; esac
    encoded=${url#file://}
    decoded+=("$(printf '%b' "${encoded//%/\\x}")")
done <"$log"
for want in "${expected[@]}"; do
    found=no
    for d in "${decoded[@]}"; do [ "$d" = "$want" ] && found=yes; done
    [ "$found" = yes ] || fail "no request for '$want' in: ${decoded[*]}"
done
[ ! -e "$disc/pwned" ] && [ ! -e "$work/pwned" ] && [ ! -e pwned ] || fail "a fragment ran a command"
echo "hostile paths: $n requests, each one argument naming exactly its path"
