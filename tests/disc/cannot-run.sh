#!/usr/bin/env bash
# Where the machine cannot run the program, the launcher says why where the user sees it (a
# dialog from the first of zenity, kdialog, xmessage, notify-send that works; standard error
# always) and exits non-zero without starting anything.
# Usage: cannot-run.sh DISC_DIR
set -euo pipefail
disc=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
needs=$(sed -n 's/^needs_glibc=//p' "$disc/autorun")

fail=0
# The launcher started as the desktop does, through a link elsewhere, or copied alone.
mkdir "$work/elsewhere" "$work/alone"
ln -s "$disc/autorun" "$work/elsewhere/disc-autorun"
cp "$disc/autorun.sh" "$work/alone/"
launcher() { # how -> the file to run
    case $1 in
    disc) echo "$disc/autorun.sh" ;;
    link) echo "$work/elsewhere/disc-autorun" ;;
    alone) echo "$work/alone/autorun.sh" ;;
    esac
}

# Each case: how started | dialog tools that work | that fail | DISPLAY (claimed, never
# opened) | the C library getconf reports | what the user must be told | the tool showing it
cases=(
    "disc|zenity kdialog xmessage notify-send|||2.36|X display|notify-send"
    "link|zenity kdialog xmessage notify-send|||2.36|X display|notify-send"
    "alone|zenity|||2.36|program is missing|stderr"
    "disc|zenity kdialog xmessage notify-send||:99|2.17|$needs or newer, this system has 2.17|zenity"
    "disc|xmessage notify-send|zenity kdialog|:99|2.17|$needs or newer|xmessage"
    "disc|||:99|2.17|$needs or newer|stderr"
    "disc|notify-send||:99||GNU C library|notify-send"
)
for row in "${cases[@]}"; do
    IFS='|' read -r how working failing display glibc message shown <<<"$row"
    rm -rf "${work:?}/bin" "${work:?}/shown"
    mkdir "$work/bin"
    for tool in $working; do
        printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$work/shown" >"$work/bin/$tool"
    done
    for tool in $failing; do
        printf '#!/bin/sh\nexit 1\n' >"$work/bin/$tool"
    done
    if [ -n "$glibc" ]; then
        printf '#!/bin/sh\necho "glibc %s"\n' "$glibc" >"$work/bin/getconf"
    else
        printf '#!/bin/sh\nexit 1\n' >"$work/bin/getconf"
    fi
    chmod +x "$work/bin"/*
    status=0
    (cd / && env -u WAYLAND_DISPLAY DISPLAY="$display" PATH="$work/bin:/usr/bin:/bin" \
        sh "$(launcher "$how")") >"$work/out" 2>"$work/err" </dev/null || status=$?
    label="[$row]"
    if [ "$status" -eq 0 ]; then
        echo "FAIL $label: exit status 0" >&2
        fail=1
    fi
    grep -qF -- "$message" "$work/err" || { echo "FAIL $label: standard error: $(cat "$work/err")" >&2; fail=1; }
    if [ "$shown" = stderr ]; then
        [ ! -e "$work/shown" ] || { echo "FAIL $label: shown by $(cat "$work/shown")" >&2; fail=1; }
    else
        first=$(head -n 1 "$work/shown" 2>/dev/null || true)
        [[ $first == "$shown "* && $first == *"$message"* ]] ||
            { echo "FAIL $label: expected $shown to show it, got '$first'" >&2; fail=1; }
        [ "$(wc -l <"$work/shown")" -eq 1 ] || { echo "FAIL $label: shown more than once" >&2; fail=1; }
    fi
done
[ "$fail" -eq 0 ] && echo "every case told the user and exited non-zero"
exit "$fail"
