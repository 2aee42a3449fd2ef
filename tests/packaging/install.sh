#!/usr/bin/env bash
# Installs the package on this machine and removes it again as a user would (dpkg -i, dpkg -r).
# Installed, the desktop offers it for discs made for Windows (gio mime lists its entry for
# x-content/win32-software) and among all programs for folders ("Open With" in a file manager),
# but takes over nothing: what the desktop opens folders with (gio mime inode/directory) is as
# it was, on this machine and with a file manager beside it (a stand-in entry in the test's own
# data folder). The installed command shows a disc. Removed, nothing of it is left: none of its
# files or folders (its manual pages among them), no trace in the desktop's and icon theme's
# indexes, no record in dpkg's database. The machine is left as the test found it: the package
# is removed however the test ends, and where it was installed before, the test changes nothing
# and fails.
# Usage: install.sh DEB
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
package=disc-browser
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
# The desktop's own places, not a caller's; no user's own choices (an empty home).
work=$(mktemp -d)
unset XDG_DATA_DIRS XDG_CONFIG_DIRS
export XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export DEBIAN_FRONTEND=noninteractive
# A file manager, as a desktop has one: a stand-in entry for folders in a data folder of its own.
mkdir -p "$work/file-manager/applications"
cat >"$work/file-manager/applications/stand-in-files.desktop" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Files
Exec=true %U
MimeType=inode/directory;
ENTRY
update-desktop-database "$work/file-manager/applications" # the desktop's index of them
with_file_manager=$work/file-manager:/usr/local/share:/usr/share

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

# What the desktop opens folders with: its default and the programs registered for them, on
# this machine and with the stand-in file manager.
folder_handlers() {
    gio mime inode/directory 2>&1
    echo "--- with a file manager:"
    XDG_DATA_DIRS=$with_file_manager gio mime inode/directory 2>&1
}

# Whether the package's entry is among all programs, for files: where "Open With" offers it
# for a folder.
among_all_programs() {
    # The system's own Python, which has GLib's bindings.
    /usr/bin/python3 - "$package.desktop" <<'PY'
import sys
import gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
found = [a for a in Gio.AppInfo.get_all() if a.get_id() == sys.argv[1]]
sys.exit(0 if found and (found[0].supports_files() or found[0].supports_uris()) else 1)
PY
}

# Where a trace of the package would stay: the indexes its triggers rebuild whole, dpkg's
# records. (The manual's index, a database that keeps a removed entry's bytes, is not one: the
# manual pages are among the package's files.)
traces() {
    grep -rlsa -- "$package" /usr/share/applications /usr/share/icons/hicolor/icon-theme.cache \
        /usr/share/metainfo /var/lib/dpkg/info /var/lib/dpkg/triggers |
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
handlers_before=$(folder_handlers)
offered_for x-content/win32-software && fail "offered for Windows discs before it was installed"
[[ $handlers_before == *"--- with a file manager:"*"stand-in-files.desktop"* ]] ||
    fail "the stand-in file manager is not seen: $handlers_before"

removed=0
remove() {
    [ "$removed" = 1 ] && return 0
    removed=1
    dpkg_waiting -r "$package" >/dev/null
}
trap 'remove || echo "FAIL: $package could not be removed; remove it by hand" >&2; rm -rf "$work"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

dpkg_waiting -i "$deb" >/dev/null || fail "dpkg -i failed"
[ "$(state)" = ii ] || fail "not installed after dpkg -i (state \"$(state)\")"
offered_for x-content/win32-software ||
    fail "gio mime x-content/win32-software does not list $package.desktop"
handlers=$(folder_handlers)
[ "$handlers" = "$handlers_before" ] ||
    fail "installed, it changed what opens folders (- before, + after):" \
        "$(diff <(echo "$handlers_before") <(echo "$handlers") | sed -n 's/^[<>]/&/p')"
among_all_programs || fail "$package.desktop is not among all programs for files (Open With)"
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
[ "$(folder_handlers)" = "$handlers_before" ] || fail "removed, it left what opens folders changed"
echo "installed, offered for x-content/win32-software and among all programs, what opens folders unchanged," \
    "showed discs, removed without a trace"
