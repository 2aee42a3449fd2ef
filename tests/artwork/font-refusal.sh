#!/usr/bin/env bash
# Without the artwork's font the build's painter refuses, naming the package to install,
# and writes nothing, instead of painting the artwork in whatever font the machine has. With
# the font it paints (so the test can tell).
# Usage: font-refusal.sh PRERENDER_ARTWORK
set -euo pipefail
painter=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! bwrap --dev-bind / / true 2>/dev/null; then
    echo "SKIP: bwrap cannot make a sandbox here"
    exit 77
fi
export QT_QPA_PLATFORM=offscreen
# The painter is one of the build's tools: its leaks are not looked for (as in the build).
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
hide=()
for dir in /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2; do
    [ -d "$dir" ] && hide+=(--tmpfs "$dir")
done
status=0
bwrap --dev-bind / / "${hide[@]}" "$painter" "$work/without.cpp" 2>"$work/err" || status=$?
fail=0
[ "$status" -ne 0 ] || { echo "FAIL: painted without the font" >&2; fail=1; }
[ ! -e "$work/without.cpp" ] || { echo "FAIL: wrote the artwork without the font" >&2; fail=1; }
grep -q 'Liberation Sans is missing .*install fonts-liberation2' "$work/err" ||
    { echo "FAIL: said: $(cat "$work/err")" >&2; fail=1; }
"$painter" "$work/with.cpp" || { echo "FAIL: did not paint with the font there" >&2; fail=1; }
[ "$fail" -eq 0 ] && echo "without its font the artwork is refused, naming fonts-liberation2"
exit "$fail"
