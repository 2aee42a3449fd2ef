#!/usr/bin/env bash
# Installs the package on this machine and removes it again as a user would (dpkg -i, dpkg -r).
# Installed, the desktop offers it for discs made for Windows and for folders (gio mime lists
# its entry) and the installed command shows a disc; removed, nothing of it is left: none of
# its files or folders, no trace in the desktop's, icon theme's or manual's indexes, no
# record in dpkg's database. The machine is left as the test found it: the package is removed
# however the test ends, and where it was installed before, the test changes nothing and fails.
# Usage: install.sh DEB
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
package=disc-browser
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
# The desktop's own places, not a caller's.
unset XDG_DATA_DIRS XDG_DATA_HOME
export DEBIAN_FRONTEND=noninteractive

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The package's state in dpkg's database ("ii" installed); empty when dpkg knows nothing of it.
state() {
    dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null | sed 's/ *$//; /^un$/d' || true
}

# dpkg waits for no one: while another installation holds its lock, try again.
dpkg_waiting() {
    local output
    for _ in $(seq 240); do
        output=$(dpkg "$@" 2>&1) && return 0
        grep -qi 'lock' <<<"$output" || { printf '%s\n' "$output" >&2; return 1; }
        sleep 5
    done
    printf '%s\n' "$output" >&2
    return 1
}

offered_for() { [[ $(gio mime "$1" 2>/dev/null) == *"$package.desktop"* ]]; }

# Where a trace of the package would stay: the indexes its triggers update, dpkg's records.
traces() {
    grep -rlsa -- "$package" /usr/share/applications /usr/share/icons/hicolor/icon-theme.cache \
        /usr/share/metainfo /var/cache/man /var/lib/dpkg/info /var/lib/dpkg/triggers |
        sort || true
}

# Every path in the package, and which of them this machine has (its shared folders).
paths=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|; s|/$||; /^$/d')
present() {
    local path
    while read -r path; do
        [ ! -e "$path" ] || echo "$path"
    done <<<"$paths"
}

before=$(state)
[ -z "$before" ] || fail "$package is on this machine already (dpkg state \"$before\"):" \
    "remove it first (dpkg -P $package); this test installs and removes it"
present_before=$(present)
traces_before=$(traces)
offered_for x-content/win32-software && fail "offered for Windows discs before it was installed"

removed=0
remove() {
    [ "$removed" = 1 ] && return 0
    removed=1
    dpkg_waiting -r "$package" >/dev/null
}
trap 'remove || echo "FAIL: $package could not be removed; remove it by hand" >&2' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

dpkg_waiting -i "$deb" >/dev/null || fail "dpkg -i failed"
[ "$(state)" = ii ] || fail "not installed after dpkg -i (state \"$(state)\")"
offered_for x-content/win32-software ||
    fail "gio mime x-content/win32-software does not list $package.desktop"
offered_for inode/directory || fail "gio mime inode/directory does not list $package.desktop"
[ "$(command -v disc-browser)" = /usr/bin/disc-browser ] || fail "disc-browser is not on PATH"
"$here/browse-cases.sh" /usr/bin/disc-browser "sample disc" "copy one level down" "no DB" \
    "open=MOBISOFT.EXE" || fail "the installed command does not show discs as it should"

remove || fail "dpkg -r failed"
[ -z "$(state)" ] || fail "dpkg still has a record of $package (state \"$(state)\")"
left=$(comm -13 <(echo "$present_before") <(present))
[ -z "$left" ] || fail "left behind: $left"
gone=$(comm -23 <(echo "$present_before") <(present))
[ -z "$gone" ] || fail "removed what was there before: $gone"
[ "$(traces)" = "$traces_before" ] ||
    fail "traces left in: $(comm -13 <(echo "$traces_before") <(traces) | tr '\n' ' ')"
offered_for x-content/win32-software && fail "still offered for Windows discs after removal"
echo "installed, offered for x-content/win32-software and folders, showed discs, removed without a trace"
