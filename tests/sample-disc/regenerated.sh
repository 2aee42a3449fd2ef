#!/usr/bin/env bash
# The generator, run into an empty folder, writes the committed sample disc again byte for byte
# (DB/ and Data/, no file more or less); a second run writes the same bytes again.
# Usage: regenerated.sh MAKE_SAMPLE_DISC SAMPLE_DISC_DIR
set -euo pipefail
generator=$1
committed=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/first" "$work/second"
"$generator" "$work/first"
"$generator" "$work/second"
if ! diff -r "$work/first" "$work/second" >"$work/runs.diff"; then
    echo "FAIL: two runs of the generator differ:" >&2
    cat "$work/runs.diff" >&2
    exit 1
fi
status=0
for part in DB Data; do
    if ! diff -rq "$committed/$part" "$work/first/$part" >"$work/$part.diff"; then
        echo "FAIL: the committed $part/ is not what the generator writes:" >&2
        sed -e "s|$work/first/|generated |g" -e "s|$committed/|committed |g" "$work/$part.diff" |
            head -n 40 >&2
        status=1
    fi
done
[ "$status" = 0 ] || echo "Run sample-disc/generate.sh and commit DB/ and Data/ with the change." >&2
exit "$status"
