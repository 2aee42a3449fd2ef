#!/usr/bin/env bash
# The disc image: real names and modes through Rock Ridge, long names through Joliet with the
# Linux-only files hidden from it, the label, the desktop's volume name and icon; the recorded
# checksums verify, and stop verifying when one byte of a file changes. Names Joliet cannot
# hold are refused, each named, and no image is written.
# Usage: iso.sh DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
disc=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
image=$work/disc.iso
fail=0
check() { # description, then the command that must succeed
    local what=$1
    shift
    "$@" >/dev/null 2>&1 || { echo "FAIL: $what" >&2; fail=1; }
}

"$root/scripts/make-iso.sh" "$disc" "$image" SAMPLE_DISC_1 >/dev/null

info=$(isoinfo -d -i "$image")
check "label" grep -qx 'Volume id: SAMPLE_DISC_1' <<<"$info"
check "Rock Ridge" grep -q 'Rock Ridge signatures' <<<"$info"
check "Joliet" grep -q 'Joliet with UCS level 3' <<<"$info"

# Rock Ridge: every name as on the disc folder, the launchers executable (the program's own
# bits travel in its archive).
rr_names=$(isoinfo -R -f -i "$image" | sort)
check "Rock Ridge names" diff <(cd "$disc" && find . -mindepth 1 | sed 's|^\.||' | sort) - <<<"$rr_names"
rr_modes=$(isoinfo -R -l -i "$image")
for path in /autorun /autorun.sh; do
    dir=${path%/*}
    listing=$(isoinfo -R -l -i "$image" | awk -v dir="Directory listing of ${dir:-}/" \
        '$0 == dir {in_dir = 1; next} /^Directory listing/ {in_dir = 0} in_dir')
    check "$path executable for everyone" \
        grep -qE "^-r-xr-xr-x .* ${path##*/} *$" <<<"$listing"
done
check "program archive not executable" grep -qE '^-r--r--r-- .* program\.tar\.xz *$' <<<"$rr_modes"
check "catalogue not executable" grep -qE '^-r--r--r-- .* Menu\.mob *$' <<<"$rr_modes"

# Joliet: the content with its long, mixed-case names; nothing of the Linux program.
joliet=$(isoinfo -J -f -i "$image")
check "Joliet content" diff <(cd "$disc" && find DB Data | sed 's|^|/|' | sort) <(sort <<<"$joliet")
for hidden in /.linux /autorun /autorun.sh /.xdg-volume-info; do
    check "$hidden hidden from Joliet" bash -c '! grep -q "^$0\(/\|$\)" <<<"$1"' "$hidden" "$joliet"
done

# The desktop's volume name and icon.
volume_info=$(isoinfo -R -i "$image" -x '/.xdg-volume-info')
check "volume info" grep -qx '\[Volume Info\]' <<<"$volume_info"
check "volume name" grep -qE '^Name=.+' <<<"$volume_info"
icon=$(sed -n 's/^IconFile=//p' <<<"$volume_info")
isoinfo -R -i "$image" -x "/$icon" >"$work/icon" 2>/dev/null || true
check "volume icon $icon is a PNG" grep -q 'PNG image data' <(file "$work/icon")

# Checksums: the image verifies; with one byte of a catalogue file changed, it does not.
check "untouched image verifies" "$root/scripts/verify-disc.sh" "$image"
extent=$(isoinfo -R -l -i "$image" | awk '/ Menu\.mob *$/ && !found {gsub(/\[/, ""); print $(NF - 2); found = 1}')
cp "$image" "$work/changed.iso"
byte=$(od -An -tu1 -j $((extent * 2048 + 5)) -N1 "$image" | tr -d ' ')
printf "\\$(printf '%03o' $(((byte + 1) % 256)))" |
    dd of="$work/changed.iso" bs=1 seek=$((extent * 2048 + 5)) conv=notrunc 2>/dev/null

# What verify-disc.sh says, in one line on standard error, for what is no good disc: path |
# status | the line.
xorriso -as mkisofs -r -o "$work/unsummed.iso" "$disc/DB" >/dev/null 2>&1
mkdir "$work/folder"
echo text >"$work/text"
verdicts=(
    "$work/changed.iso|1|$work/changed.iso: checksums do NOT match: 1 file(s) differ: /DB/Menu.mob"
    "$work/unsummed.iso|1|$work/unsummed.iso: no checksums recorded on it (not written by make-iso.sh)"
    "$work/folder|1|$work/folder: not a mounted disc (a folder); give the folder a disc is mounted on, the image or the drive"
    "$work/text|1|$work/text: not a disc image (no ISO 9660 file system in it)"
    "$work/none|1|$work/none: no such image, drive or folder"
)
for row in "${verdicts[@]}"; do
    IFS='|' read -r path expected_status expected <<<"$row"
    status=0
    "$root/scripts/verify-disc.sh" "$path" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" = "$expected_status" ] && [ ! -s "$work/out" ] && [ "$(cat "$work/err")" = "$expected" ] ||
        { echo "FAIL: verify-disc.sh $path: status $status, said: $(cat "$work/out" "$work/err")" >&2; fail=1; }
done
status=0
"$root/scripts/verify-disc.sh" >/dev/null 2>"$work/err" || status=$?
[ "$status" = 2 ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^usage: ' "$work/err" ||
    { echo "FAIL: verify-disc.sh without a disc: status $status, said: $(cat "$work/err")" >&2; fail=1; }
# Through the folder the image is mounted on (where this system can mount it), and a folder
# inside it.
if [ "$(id -u)" -eq 0 ] && mkdir "$work/mounted" &&
    unshare -m sh -c 'mount -o loop,ro "$0" "$1"' "$image" "$work/mounted" 2>/dev/null; then
    said=$(unshare -m sh -c 'mount -o loop,ro "$0" "$1" && "$2" "$1" && ! "$2" "$1/DB" 2>&1' \
        "$image" "$work/mounted" "$root/scripts/verify-disc.sh" 2>&1) || true
    check "mounted image verifies" grep -qx "$work/mounted: every checksum matches" <<<"$said"
    check "a folder inside is named as one" grep -q "DB: a folder on the disc mounted at $work/mounted;" <<<"$said"
else
    echo "(not checked through a mounted image: this system cannot mount one here)"
fi

# Names Joliet cannot hold: each is named, fine names are not, and nothing is written.
bad=$work/bad
mkdir -p "$bad/DB" "$bad/Data/ok" "$bad/.linux"
long64=$(printf 'n%.0s' $(seq 64))
long65=$(printf 'n%.0s' $(seq 65))
names=("$long65" "a:b" "what?" 'back\slash' 'pipe|d' 'star*' '<less' '"quoted"' \
    "tab	name" "$long64" "Кириллица с пробелами и ещё немного текста для длины имени.txt"
    "ok/$long65")
for name in "${names[@]}"; do : >"$bad/Data/$name"; done
: >"$bad/.linux/hidden:from:windows"
status=0
"$root/scripts/make-iso.sh" "$bad" "$work/bad.iso" >/dev/null 2>"$work/refused" || status=$?
check "bad names refused" test "$status" -ne 0
check "no image written" test ! -e "$work/bad.iso"
# Exactly the bad names are named: not the fine ones, nor those hidden from Windows.
expected=("$long65" "a:b" "what?" 'back\slash' 'pipe|d' 'star*' '<less' '"quoted"' "tab	name"
    "ok/$long65")
check "refused names" diff <(printf 'Data/%s\n' "${expected[@]}" | sort) \
    <(grep -v '^no image' "$work/refused" | sed 's/^[^)]*): //' | sort)

[ "$fail" -eq 0 ] && echo "image, names, modes, Joliet hiding, label and checksums as expected"
exit "$fail"
