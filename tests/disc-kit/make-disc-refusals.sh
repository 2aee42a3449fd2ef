#!/usr/bin/env bash
# make-disc.sh refuses, in one line, what would lose or mix up a publisher's files, and leaves
# the source exactly as it was: the output being the source or inside it, a source without DB/ or Data/,
# a missing program.
# Usage: make-disc-refusals.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/DB" "$work/src/Data/x" "$work/nodb/Data"
echo menu >"$work/src/DB/Menu.mob"
echo item >"$work/src/Data/x/item.txt"
before=$(cd "$work/src" && find . -exec stat -c '%n %s %Y' {} + | sort)

fail=0
# source | output | program | what the message must say
cases=(
    "$work/src|$work/src|$program|inside the source"
    "$work/src|$work/src/out|$program|inside the source"
    "$work/src|$work/src/Data/../|$program|inside the source"
    "$work/nodb|$work/out1|$program|not a disc"
    "$work/none|$work/out2|$program|not a disc"
    "$work/src|$work/out3|$work/no-program|no program"
)
for row in "${cases[@]}"; do
    IFS='|' read -r source out prog message <<<"$row"
    status=0
    PROGRAM=$prog "$root/scripts/make-disc.sh" "$source" "$out" >/dev/null 2>"$work/err" || status=$?
    [ "$status" -ne 0 ] || { echo "FAIL [$row]: accepted" >&2; fail=1; }
    [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "$message" "$work/err" ||
        { echo "FAIL [$row]: said $(cat "$work/err")" >&2; fail=1; }
done
after=$(cd "$work/src" && find . -exec stat -c '%n %s %Y' {} + | sort)
[ "$before" = "$after" ] || { echo "FAIL: the source changed" >&2; fail=1; }
[ "$fail" -eq 0 ] && echo "every refusal named its reason; the source is untouched"
exit "$fail"
