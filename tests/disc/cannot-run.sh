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

# The system's commands but xz, for a system that cannot unpack the program.
mkdir "$work/no-xz"
find /usr/bin -mindepth 1 -maxdepth 1 ! -name xz | (cd "$work/no-xz" && xargs -d '\n' ln -s -t .)

# Each case: how started | dialog tools that work | that fail | DISPLAY (claimed, never
# opened) | the C library getconf reports ("real": this system's) | what the user must be
# told | the tool showing it | where it unpacks: no xz, or a full 1 MB folder (as root)
cases=(
    "disc|zenity kdialog xmessage notify-send|||2.36|X display|notify-send"
    "link|zenity kdialog xmessage notify-send|||2.36|X display|notify-send"
    "alone|zenity|||2.36|program is missing|stderr"
    "disc|zenity kdialog xmessage notify-send||:99|2.17|$needs or newer, this system has 2.17|zenity"
    "disc|xmessage notify-send|zenity kdialog|:99|2.17|$needs or newer|xmessage"
    "disc|||:99|2.17|$needs or newer|stderr"
    "disc|notify-send||:99||GNU C library|notify-send"
    "disc|zenity||:99|real|has no xz|zenity|no-xz"
    "link|xmessage||:99|real|could not be unpacked into a folder of this system: |xmessage|full"
)
for row in "${cases[@]}"; do
    IFS='|' read -r how working failing display glibc message shown setting <<<"$row"
    wrap=()
    system_path=/usr/bin:/bin
    case $setting in
    no-xz) system_path=$work/no-xz ;;
    full)
        if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
            echo "(not run without root and mount namespaces: [$row])"
            continue
        fi
        wrap=(unshare -m sh -c 'mount -t tmpfs -o size=1m none "$XDG_RUNTIME_DIR" && exec "$@"' full)
        ;;
    esac
    rm -rf "${work:?}/bin" "${work:?}/shown" "${work:?}/runtime"
    mkdir "$work/bin" "$work/runtime"
    for tool in $working; do
        printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$work/shown" >"$work/bin/$tool"
    done
    for tool in $failing; do
        printf '#!/bin/sh\nexit 1\n' >"$work/bin/$tool"
    done
    if [ "$glibc" = real ]; then
        :
    elif [ -n "$glibc" ]; then
        printf '#!/bin/sh\necho "glibc %s"\n' "$glibc" >"$work/bin/getconf"
    else
        printf '#!/bin/sh\nexit 1\n' >"$work/bin/getconf"
    fi
    chmod +x "$work/bin"/* 2>/dev/null || true
    status=0
    # Every folder the launcher may unpack into is the runtime folder (the full one, too).
    (cd / && env -u WAYLAND_DISPLAY DISPLAY="$display" PATH="$work/bin:$system_path" \
        XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/runtime" HOME="$work/runtime" \
        "${wrap[@]}" sh "$(launcher "$how")") >"$work/out" 2>"$work/err" </dev/null || status=$?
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
    left=$(ls -A "$work/runtime")
    [ -z "$left" ] || { echo "FAIL $label: left behind: $left" >&2; fail=1; }
done
[ "$fail" -eq 0 ] && echo "every case told the user and exited non-zero"
exit "$fail"
