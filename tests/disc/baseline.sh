#!/usr/bin/env bash
# The oldest C library and C++ runtime the disc runs on are those the README states: nothing
# in the program folder asks for a newer GLIBC_ or GLIBCXX_ symbol version, and the launcher
# checks for the same versions.
# Usage: baseline.sh DISC_DIR README
set -euo pipefail
folder=$(cd "$1/.linux" && pwd)
readme=$2
stated_glibc=$(grep -o 'GLIBC_[0-9][0-9.]*[0-9]' "$readme" | head -n 1 | sed 's/GLIBC_//')
stated_glibcxx=$(grep -o 'GLIBCXX_[0-9][0-9.]*[0-9]' "$readme" | head -n 1 | sed 's/GLIBCXX_//')
[ -n "$stated_glibc" ] && [ -n "$stated_glibcxx" ] ||
    { echo "FAIL: $readme states no GLIBC_/GLIBCXX_ baseline" >&2; exit 1; }

newer() { # a b: is version a above b?
    [ "$1" != "$2" ] && [ "$(printf '%s\n%s\n' "$1" "$2" | sort -V | tail -n 1)" = "$1" ]
}
status=0
while IFS= read -r -d '' file; do
    head -c 4 "$file" | grep -q 'ELF' || continue
    for version in $(objdump -T "$file" | grep -o 'GLIBC\(XX\)\?_[0-9][0-9.]*[0-9]' | sort -u); do
        case $version in
        GLIBCXX_*) limit=$stated_glibcxx number=${version#GLIBCXX_} ;;
        *) limit=$stated_glibc number=${version#GLIBC_} ;;
        esac
        if newer "$number" "$limit"; then
            echo "FAIL: ${file#"$folder"/} needs $version, above the stated baseline" >&2
            status=1
        fi
    done
done < <(find "$folder" -type f -print0)

launcher=$(dirname "$folder")/autorun
grep -qx "needs_glibc=$stated_glibc" "$launcher" ||
    { echo "FAIL: the launcher checks $(grep '^needs_glibc=' "$launcher"), not $stated_glibc" >&2; status=1; }
grep -qx "needs_glibcxx=GLIBCXX_$stated_glibcxx" "$launcher" ||
    { echo "FAIL: the launcher checks $(grep '^needs_glibcxx=' "$launcher")" >&2; status=1; }
[ "$status" -eq 0 ] && echo "baseline GLIBC_$stated_glibc, GLIBCXX_$stated_glibcxx holds"
exit "$status"
