#!/usr/bin/env bash
# Checks a disc against the MD5 checksums recorded in it by make-iso.sh: the whole session and
# every file. The disc may be an image file, a drive (/dev/sr0) or the folder a disc is
# mounted on. Exits non-zero when anything differs or cannot be read.
# Usage: scripts/verify-disc.sh IMAGE|DEVICE|MOUNTED_FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 IMAGE|DEVICE|MOUNTED_FOLDER" >&2; exit 2; }
target=$1
if [ -d "$target" ]; then
    # A mounted disc: check the device (or image file) it is mounted from.
    source=$(findmnt -n -o SOURCE --target "$target" 2>/dev/null || true)
    case $source in
    /dev/loop*) source=$(losetup -n -O BACK-FILE "$source" 2>/dev/null || echo "$source") ;;
    esac
    [ -n "$source" ] && [ -e "$source" ] || { echo "$target: not a mounted disc" >&2; exit 1; }
    target=$source
fi
[ -e "$target" ] || { echo "$target: no such image or device" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# -check_media checks the session's recorded checksum tags; -check_md5_r every file's.
# "-md5 on" loads the recorded checksums; without it there is nothing to compare.
xorriso -abort_on NEVER -return_with FAILURE 32 -md5 on -indev "$target" \
    -check_media -- -check_md5_r FAILURE / -- >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || ! grep -q 'md5_match' "$log" ||
    grep -qE 'MISMATCH|mismatch|Not a single file with MD5' "$log"; then
    grep -E 'MISMATCH|mismatch|FAILURE|Not a single file|NON-MATCHING' "$log" | head -n 20 >&2 || true
    echo "$1: checksums do NOT match" >&2
    exit 1
fi
echo "$1: every checksum matches"
