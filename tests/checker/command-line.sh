#!/usr/bin/env bash
# disc-check as a publisher runs it: exit statuses 0 / 1 / 2, the --json shape, a missing
# folder, quiet standard error when it is no terminal, and a disc folder left as it was.
set -euo pipefail
: "${DISC_CHECK:?path of disc-check}" "${SAMPLE_DISC:?path of the sample disc}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs disc-check with the given arguments; sets status, out and err.
run() {
    set +e
    "$DISC_CHECK" "$@" >"$work/out" 2>"$work/err"
    status=$?
    set -e
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# A listing that changes when anything in the folder is written, renamed or touched.
snapshot() { find "$1" -printf '%P %s %T@ %m\n' | sort; }

# The sample disc: no errors, exit 0, a readable report, nothing written, nothing on stderr.
before=$(snapshot "$SAMPLE_DISC")
run "$SAMPLE_DISC"
[ "$status" -eq 0 ] || fail "sample disc: exit $status, want 0: $out"
grep -q '^0 errors, [0-9]* warnings\?, [0-9]* notes\?\.$' <<<"$out" || fail "sample totals: $out"
[ -z "$err" ] || fail "sample disc: standard error not quiet: $err"
[ "$(snapshot "$SAMPLE_DISC")" = "$before" ] || fail "the sample disc folder changed"

# On a terminal, a progress bar on standard error that counts every picture and is wiped at
# the end; the report on standard output is the same as without it.
if command -v script >/dev/null; then
    bar=$(script -qec "'$DISC_CHECK' '$SAMPLE_DISC' >'$work/tty-out'" /dev/null | tr '\r' '\n')
    grep -q '^pictures \[#*\] \([0-9]*\)/\1 *$' <<<"$bar" || fail "no finished progress bar: $bar"
    grep -q '^pictures \[\.*\] 0/' <<<"$bar" || fail "progress does not start at 0: $bar"
    [ "$(cat "$work/tty-out")" = "$out" ] || fail "report differs on a terminal"
fi

# --json on the sample: valid JSON, every finding with the same fields, counts that add up.
run --json "$SAMPLE_DISC"
[ "$status" -eq 0 ] || fail "--json: exit $status"
jq -e '
    (.disc | type == "string")
    and (.findings | type == "array" and length > 0)
    and all(.findings[];
            (keys == ["file", "kind", "line", "message", "related", "severity"])
            and (.severity | IN("error", "warning", "note"))
            and (.kind | type == "string" and test("^[a-z0-9-]+$"))
            and (.line == null or (.line | type == "number" and . >= 1))
            and (.related == null or (.related | keys == ["file", "line"])))
    and (.counts | keys == ["error", "note", "warning"])
    and (.unlisted == {})
    and ([.findings[] | select(.severity == "error")] | length) == .counts.error
    and ([.findings[] | select(.severity == "warning")] | length) == .counts.warning
    and ([.findings[] | select(.severity == "note")] | length) == .counts.note
    and (.counts.error == 0)
' <<<"$out" >/dev/null || fail "--json shape: $out"
jq -e '[.findings[] | select(.kind == "duplicate-line")] | length == 2
       and all(.[]; .related.file != null)' <<<"$out" >/dev/null ||
    fail "--json: duplicates with the line they equal"

# A disc with an error: a copy of the sample whose item line points nowhere gives exit 1.
cp -r "$SAMPLE_DISC" "$work/disc"
printf '6@Missing program@NoSuchFolder@\r\n' >>"$work/disc/DB/dbsoft.mob"
run "$work/disc"
[ "$status" -eq 1 ] || fail "broken disc: exit $status, want 1"
grep -q 'DB/dbsoft.mob:[0-9]*: launch target missing' <<<"$out" || fail "broken disc: $out"
run --json "$work/disc"
[ "$status" -eq 1 ] || fail "broken disc --json: exit $status, want 1"
jq -e '.findings[0] | .severity == "error" and .kind == "launch-target-missing"
       and .file == "DB/dbsoft.mob"' <<<"$out" >/dev/null || fail "broken disc --json: $out"

# Repeated findings: a hundred of a kind listed, the rest counted, in both reports.
for n in $(seq 1 150); do printf '6@Gone %03d@Gone%03d@\r\n' "$n" "$n"; done >>"$work/disc/DB/dbsoft.mob"
run --json "$work/disc"
jq -e '([.findings[] | select(.kind == "launch-target-missing")] | length) == 100
       and .unlisted["launch-target-missing"] == 51
       and .counts.error == (.findings | map(select(.severity == "error")) | length) + 51' \
    <<<"$out" >/dev/null || fail "repeated findings --json: $out"
run "$work/disc"
grep -q '^  … and 51 more findings of this kind, not listed$' <<<"$out" || fail "repeated: $out"

# A folder that cannot be checked at all: exit 2, a clear message, no report.
for folder in "$work/no-such-disc" "$work/disc/DB/dbsoft.mob"; do
    run "$folder"
    [ "$status" -eq 2 ] || fail "$folder: exit $status, want 2"
    [ -z "$out" ] || fail "$folder: a report was written: $out"
    grep -q "disc-check: .*$folder" <<<"$err" || fail "$folder: message: $err"
done

# Bad command lines: exit 2 with the usage.
for args in "" "--frobnicate $SAMPLE_DISC" "$SAMPLE_DISC $SAMPLE_DISC"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" -eq 2 ] || fail "arguments '$args': exit $status, want 2"
    grep -q '^usage: disc-check' <<<"$err" || fail "arguments '$args': no usage: $err"
done

echo "command line: all good"
