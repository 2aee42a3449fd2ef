#!/usr/bin/env bash
# disc-check at scale, every measurement in a fresh process, as markdown table rows:
#  - catalogues of LINES record lines (about 35 bytes a line, all 19 sections, most items
#    naming folders that are not there): the browser's load of the catalogue and the check of
#    the disc, each with its time, processor time and peak memory beyond the process's start,
#    and the size of the readable report;
#  - a disc of 8 items whose previews are progressive 10,000 x 10,000 JPEGs (31 MB each),
#    checked on 1, 2 and 8 decoding threads.
# With BEFORE naming an earlier disc-check, the same discs are checked by it too, timed by
# /usr/bin/time (wall and processor time, the whole process's peak).
# Usage: bench/check/figures.sh [LINES...]   (default 2000000; needs build/bench/DiscCheckBench)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
bench=${BENCH:-$root/build/bench/DiscCheckBench}
[ $# -gt 0 ] || set -- 2000000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "<what>: catalogue X MB; W s (C s of processor time); peak +P MB (R x the catalogue); ..."
# -> "W s | C s | P MB (R ×) | rest"
row() {
    sed -E 's/^[^:]*: catalogue [0-9.]+ MB; ([0-9.]+) s \(([0-9.]+) s of processor time\); peak \+([0-9.]+) MB \(([0-9.]+) x the catalogue\); (.*)$/\1 s | \2 s | \3 MB (\4 ×) | \5/'
}

before() { # disc -> "W s | C s | P MB (whole process) | report size"
    [ -n "${BEFORE:-}" ] || return 0
    local t
    t=$(/usr/bin/time -f '%e %U %S %M' "$BEFORE" "$1" 2>&1 >"$work/before-report.txt" | tail -1)
    awk -v size="$(stat -c %s "$work/before-report.txt")" '{printf "%s s | %.1f s | %.0f MB (whole process) | report %.0f kB\n", $1, $2 + $3, $4 / 1024, size / 1000}' <<<"$t"
}

echo "| catalogue | run | wall time | processor time | peak memory | |"
echo "|---|---|---|---|---|---|"
for lines in "$@"; do
    "$bench" --make-catalogue "$work/lines" "$lines"
    bytes=$(du -sb "$work/lines/DB" | cut -f1)
    name="$lines lines, $(awk -v b="$bytes" 'BEGIN {printf "%.1f MB", b / 1e6}')"
    echo "| $name | browser's load | $("$bench" --load "$work/lines" | row) |"
    echo "| $name | check | $("$bench" --check "$work/lines" | row) |"
    [ -z "${BEFORE:-}" ] || echo "| $name | check before | $(before "$work/lines") |"
    rm -rf "$work/lines" "$work/lines-report.txt"
done

"$bench" --make-huge-pictures "$work/huge" 8 "${SIDE:-10000}"
echo
echo "| 8 progressive 10,000 × 10,000 previews | wall time | processor time | peak memory |"
echo "|---|---|---|---|"
for threads in 1 2 8; do
    echo "| check, decoding threads: $threads | $("$bench" --check "$work/huge" "$threads" | row | cut -d'|' -f1-3 | sed 's/ ([0-9.]* ×) *$//') |"
done
[ -z "${BEFORE:-}" ] || echo "| check before, one thread per processor | $(before "$work/huge" | cut -d'|' -f1-3) |"
