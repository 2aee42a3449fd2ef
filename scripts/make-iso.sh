#!/usr/bin/env bash
# Writes a disc folder (made by make-disc.sh) as an ISO 9660 image with Rock Ridge (Linux sees
# the real names and the launcher's execute bit) and Joliet (Windows sees the long names), the
# Linux program folder and launcher hidden from the Joliet tree, the volume label, and MD5
# checksums of the session and of every file (scripts/verify-disc.sh checks them).
# Names Joliet cannot hold (over 64 characters, or characters Windows forbids) are refused,
# each one named, before anything is written.
# Usage: scripts/make-iso.sh DISC_DIR OUT.iso [LABEL]
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 DISC_DIR OUT.iso [LABEL]" >&2
    exit 2
fi
disc=$(cd "$1" && pwd)
image=$2
# The default label: the folder's name in the characters ISO 9660 allows in one.
label=${3:-$(basename "$disc" | tr 'a-z' 'A-Z' | tr -c 'A-Z0-9_\n' '_' | cut -c1-32)}
command -v xorriso >/dev/null || { echo "xorriso is missing (scripts/install-deps.sh)" >&2; exit 1; }

# Seen only by Linux: the program folder, the launcher and the desktop's volume name.
linux_only=(.linux autorun autorun.sh .xdg-volume-info)

if [ -z "$label" ] || ((${#label} > 32)) || [[ $label =~ [^A-Z0-9_] ]]; then
    echo "label '$label': 1 to 32 capital letters A-Z, digits or '_'" >&2
    exit 1
fi

# Every name Windows will see, checked by characters (not bytes) in a UTF-8 locale.
export LC_ALL=C.UTF-8
bad=0
prune=()
for name in "${linux_only[@]}"; do prune+=(-path "./$name" -prune -o); done
while IFS= read -r -d '' path; do
    name=${path##*/}
    if ((${#name} > 64)); then
        echo "name too long for Joliet (${#name} characters, at most 64): ${path#./}" >&2
        bad=1
    fi
    if [[ $name =~ [\<\>:\"\\\|\?\*] || $name =~ [[:cntrl:]] ]]; then
        echo "name with a character Windows forbids (< > : \" \\ | ? * or a control character): ${path#./}" >&2
        bad=1
    fi
done < <(cd "$disc" && find . -mindepth 1 "${prune[@]}" -print0)
((bad == 0)) || { echo "no image written" >&2; exit 1; }

hide=()
for name in "${linux_only[@]}"; do
    [ -e "$disc/$name" ] && hide+=(-hide-joliet "$disc/$name")
done
rm -f "$image"
xorriso -as mkisofs -r -J -joliet-long -V "$label" "${hide[@]}" --md5 \
    -o "$image" "$disc" 2>&1 | grep -Ev '^(xorriso : UPDATE|Drive current|Media|Boot record|Written to|Writing to|Added to|ISO image produced|xorriso [0-9]|$)' >&2 || true
[ -s "$image" ] || { echo "$image was not written" >&2; exit 1; }
echo "$image: $(du -h "$image" | cut -f1), label '$label'"
