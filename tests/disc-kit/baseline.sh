#!/usr/bin/env bash
# The oldest C library and C++ runtime the disc runs on are those the README states: nothing
# in the program folder asks for a newer GLIBC_ or GLIBCXX_ symbol version, and the launcher
# checks for the same versions.
# Usage: baseline.sh DISC_DIR README
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
disc=$(cd "$1" && pwd)
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program as the launcher unpacks it; the links take in what the disc keeps beside it.
folder=$work/program
"$here/unpack.sh" "$disc" "$folder"
stated_glibc=$(grep -o 'GLIBC_[0-9][0-9.]*[0-9]' "$readme" | head -n 1 | sed 's/GLIBC_//')
stated_glibcxx=$(grep -o 'GLIBCXX_[0-9][0-9.]*[0-9]' "$readme" | head -n 1 | sed 's/GLIBCXX_//')
[ -n "$stated_glibc" ] && [ -n "$stated_glibcxx" ] ||
    { echo "FAIL: $readme states no GLIBC_/GLIBCXX_ baseline" >&2; exit 1; }

# One objdump for the whole folder (files that are not ELF are passed over with a complaint);
# each symbol version above the stated one is named with its file.
above=$({ find -L "$folder" -type f -exec objdump -T {} + 2>/dev/null || true; } |
    awk -v glibc="$stated_glibc" -v glibcxx="$stated_glibcxx" '
    function above(v, limit,    a, b, n, m, i) {
        n = split(v, a, "."); m = split(limit, b, ".")
        for (i = 1; i <= (n > m ? n : m); ++i) {
            if (a[i] + 0 != b[i] + 0) return a[i] + 0 > b[i] + 0
        }
        return 0
    }
    / file format / {file = $1; sub(/:$/, "", file); next}
    {
        for (i = 1; i <= NF; ++i) {
            v = $i; gsub(/[()]/, "", v)
            if (v ~ /^GLIBCXX_[0-9.]+$/) { if (above(substr(v, 9), glibcxx)) print file ": " v }
            else if (v ~ /^GLIBC_[0-9.]+$/) { if (above(substr(v, 7), glibc)) print file ": " v }
        }
    }' | sort -u)
status=0
if [ -n "$above" ]; then
    sed "s|^$folder/|FAIL: above the stated baseline: |" <<<"$above" >&2
    status=1
fi

launcher=$disc/autorun
grep -qx "needs_glibc=$stated_glibc" "$launcher" ||
    { echo "FAIL: the launcher checks $(grep '^needs_glibc=' "$launcher"), not $stated_glibc" >&2; status=1; }
grep -qx "needs_glibcxx=GLIBCXX_$stated_glibcxx" "$launcher" ||
    { echo "FAIL: the launcher checks $(grep '^needs_glibcxx=' "$launcher")" >&2; status=1; }
[ "$status" -eq 0 ] && echo "baseline GLIBC_$stated_glibc, GLIBCXX_$stated_glibcxx holds"
exit "$status"
