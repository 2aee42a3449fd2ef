#!/usr/bin/env bash
# Checks a disc against the MD5 checksums recorded in it by make-iso.sh: the whole session and
# every file. The disc may be an image file, a drive (/dev/sr0) or the folder a disc is
# mounted on. Says in one line what it found; exits non-zero when anything differs, when no
# checksums are recorded, or when what it was given is no disc.
# Usage: scripts/verify-disc.sh IMAGE|DEVICE|MOUNTED_FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 IMAGE|DEVICE|MOUNTED_FOLDER" >&2; exit 2; }
target=$1
refuse() {
    echo "$1: $2" >&2
    exit 1
}
if [ -d "$target" ]; then
    # A mounted disc: the device (or image file) it is mounted from is checked.
    source=$(findmnt -n -o SOURCE --mountpoint "$target" 2>/dev/null || true)
    fstype=$(findmnt -n -o FSTYPE --mountpoint "$target" 2>/dev/null || true)
    if [ -z "$source" ]; then
        outer=$(findmnt -n -o TARGET,FSTYPE --target "$target" 2>/dev/null || true)
        case ${outer##* } in
        iso9660 | udf) refuse "$1" "a folder on the disc mounted at ${outer% *}; give that folder, the image or the drive" ;;
        *) refuse "$1" "not a mounted disc (a folder); give the folder a disc is mounted on, the image or the drive" ;;
        esac
    fi
    case $fstype in
    iso9660 | udf) ;;
    *) refuse "$1" "not a mounted disc ($fstype, from $source); give the folder a disc is mounted on, the image or the drive" ;;
    esac
    case $source in
    /dev/loop*) source=$(losetup -n -O BACK-FILE "$source" 2>/dev/null || echo "$source") ;;
    esac
    [ -e "$source" ] || refuse "$1" "mounted from $source, which cannot be read"
    target=$source
fi
[ -e "$target" ] || refuse "$1" "no such image, drive or folder"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# -check_media checks the session's recorded checksum tags; -check_md5_r every file's.
# "-md5 on" loads the recorded checksums; without it there is nothing to compare.
xorriso -abort_on NEVER -return_with FAILURE 32 -md5 on -indev "$target" \
    -check_media -- -check_md5_r FAILURE / -- >"$log" 2>&1 || status=$?
grep -q 'No ISO 9660 image' "$log" && refuse "$1" "not a disc image (no ISO 9660 file system in it)"
differing=$(sed -n "s/^MD5 MISMATCH: '\(.*\)'$/\1/p" "$log")
if [ -n "$differing" ]; then
    count=$(wc -l <<<"$differing")
    shown=$(head -n 5 <<<"$differing" | paste -sd ' ' -)
    [ "$count" -le 5 ] || shown+=" and $((count - 5)) more"
    refuse "$1" "checksums do NOT match: $count file(s) differ: $shown"
fi
if grep -q 'md5_mismatch\|NON-MATCHING MD5' "$log"; then
    refuse "$1" "checksums do NOT match: the disc's data differs from its recorded checksum"
fi
if grep -q 'Not a single file with MD5\|No MD5 tags found\|No session MD5' "$log" ||
    { [ "$status" -eq 0 ] && ! grep -q 'md5_match' "$log"; }; then
    refuse "$1" "no checksums recorded on it (not written by make-iso.sh)"
fi
if [ "$status" -ne 0 ] || ! grep -q 'md5_match' "$log"; then
    reason=$(grep -m 1 -E 'FAILURE|SORRY|FATAL' "$log" | sed 's/^xorriso : [A-Z]* : //' || true)
    refuse "$1" "cannot be read as a disc${reason:+: $reason}"
fi
echo "$1: every checksum matches"
