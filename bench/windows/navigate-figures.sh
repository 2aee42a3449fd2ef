#!/usr/bin/env bash
# How long a screen reader takes to walk the Windows program's list under Wine with
# accNavigate (first child, then each next one, every node's role, name and states read, as
# the probe's "navigate" does), for lists of several sizes: the time should grow in proportion
# to the items. The disc is the sample disc with its first section's catalogue file replaced by
# N items. Wine runs in a prefix of its own, made first (about 20 s).
# Usage: bench/windows/navigate-figures.sh [ITEMS...]   (default 2500 10000 40000; needs
#        build-windows/autorun.exe and build-windows/tests/win32/wine_probe.exe)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
sizes=("$@")
((${#sizes[@]})) || sizes=(2500 10000 40000)
program=${WINDOWS_PROGRAM:-$root/build-windows/autorun.exe}
probe=${WINE_PROBE:-$root/build-windows/tests/win32/wine_probe.exe}
work=$(mktemp -d)
xvfb=
app=
source "$root/tests/support/virtual-display.sh"
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# Wine answers as a Russian Windows; the figures are printed in the C locale.
russian=(env LC_ALL=ru_RU.UTF-8)
cleanup() {
    stop_process "$app"
    wineserver -k 2>/dev/null || true
    stop_process "$xvfb"
    release_display_lock
    rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display
"${russian[@]}" wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
wineserver -p300 </dev/null >/dev/null 2>&1

for items in "${sizes[@]}"; do
    disc=$work/disc-$items
    mkdir "$disc"
    cp -R "$root/sample-disc/DB" "$root/sample-disc/Data" "$disc/"
    for ((i = 1; i <= items; ++i)); do printf '1@Item %06d@Item%06d@\r\n' "$i" "$i"; done >"$disc/DB/dbjava.mob"
    (cd "$disc" && exec "${russian[@]}" wine "$program") >/dev/null 2>&1 &
    app=$!
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name '^autorun$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    began=$(date +%s%N)
    nodes=$("${russian[@]}" wine "$probe" navigate autorun 2>/dev/null | wc -l)
    ended=$(date +%s%N)
    awk -v n="$items" -v nodes="$nodes" -v a="$began" -v b="$ended" \
        'BEGIN {printf "%7d items: %6.1f s for %d nodes, %.2f ms a node\n", n, (b - a) / 1e9, nodes, (b - a) / 1e6 / nodes}'
    wine "$probe" close autorun >/dev/null 2>&1 || true
    ended_within "$app" 30 || stop_process "$app"
    wait "$app" 2>/dev/null || true
    app=
done
