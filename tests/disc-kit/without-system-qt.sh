#!/usr/bin/env bash
# Runs a command where the system's Qt, ICU, libjpeg, xcb helper and xkbcommon libraries (and
# Qt's plugins) are missing, as on a desktop without them: a bwrap sandbox sees the whole
# system, except that the library folder is replaced by a folder of links to every library
# but those. The sandbox ends with this script.
# With HIDE_FONTS=1 the system's Liberation fonts are missing too; HIDE_LIBRARIES (a regular
# expression of file names) hides more of the library folder.
# Exits 77 (a skipped test) where no sandbox can be made.
# Usage: tests/disc-kit/without-system-qt.sh COMMAND [ARGUMENT...]
set -euo pipefail
libdir=/usr/lib/x86_64-linux-gnu
hidden='^(libQt6.*|libqt6.*|qt6|libicu.*|libjpeg.*|libturbojpeg.*|libxcb-.*|libxkbcommon.*|libdouble-conversion.*|libb2\..*|libpcre2-16.*|libmd4c.*)$'
[ -z "${HIDE_LIBRARIES:-}" ] || hidden+="|^(${HIDE_LIBRARIES})\$"

if ! bwrap --dev-bind / / --unshare-pid --proc /proc true 2>/dev/null; then
    echo "SKIP: bwrap cannot make a sandbox here (no user or mount namespaces)" >&2
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/system" "$work/links"
# One ln for all: there are over a thousand entries.
find "$libdir" -mindepth 1 -maxdepth 1 -printf '%f\n' | grep -Ev "$hidden" | sed "s|^|$work/system/|" |
    (cd "$work/links" && xargs -d '\n' ln -s -t .)

# Inside, the real library folder is seen under $work/system, the links in its place. A new
# process namespace ends everything started inside when bwrap ends (or is killed).
fonts=()
if [ "${HIDE_FONTS:-}" = 1 ]; then
    for dir in /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2; do
        [ -d "$dir" ] && fonts+=(--tmpfs "$dir")
    done
fi
status=0
bwrap --dev-bind / / --ro-bind "$libdir" "$work/system" --bind "$work/links" "$libdir" \
    "${fonts[@]}" --unshare-pid --proc /proc --die-with-parent -- "$@" || status=$?
exit "$status"
