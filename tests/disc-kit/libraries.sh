#!/usr/bin/env bash
# On a system without Qt, ICU, libjpeg, the xcb helper and xkbcommon libraries, the dynamic
# loader finds every library the bundled program and its platform plugin need, once unpacked
# as the launcher does, and each of those that the system lacks comes from the program folder
# or, for ICU's data, from the disc. Nothing the disc keeps unpacked has code in it, so that
# it can be mapped from a noexec mount.
# Usage: libraries.sh DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
disc=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/program
"$here/unpack.sh" "$disc" "$folder"
status=0
[ -x "$folder/autorun" ] || { echo "FAIL: the unpacked program is not executable" >&2; status=1; }
for file in "$folder/autorun" "$folder/plugins/platforms/libqxcb.so"; do
    listing=$("$here/without-system-qt.sh" ldd "$file")
    if grep -q 'not found' <<<"$listing"; then
        echo "FAIL: $file: $(grep 'not found' <<<"$listing" | tr -s ' \t\n' ' ')" >&2
        status=1
    fi
    outside=$(awk '$2 == "=>" {print $1, $3}' <<<"$listing" |
        grep -E '^(libQt6|libicu|libjpeg|libxcb-|libxkbcommon)' | grep -v " $folder/" | grep -v " $disc/.linux/lib/" || true)
    if [ -n "$outside" ]; then
        echo "FAIL: $file: found outside the program folder: $outside" >&2
        status=1
    fi
done
# Relative search paths only: the folder must work wherever the disc is mounted.
for file in "$folder/autorun" "$folder/plugins/platforms/libqxcb.so" "$folder"/lib/*; do
    runpath=$(patchelf --print-rpath "$file")
    case $runpath in
    '$ORIGIN' | '$ORIGIN/'*) ;;
    *) echo "FAIL: $file: search path '$runpath' is not relative to the file" >&2; status=1 ;;
    esac
done
for file in "$disc/.linux/lib/"*; do
    code=$(readelf -lW "$file" | awk '$1 == "LOAD" && $(NF - 1) ~ /E/')
    [ -z "$code" ] || { echo "FAIL: $file: has code, which a noexec mount cannot map: $code" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "every library found, the system's Qt and friends taken from the folder"
exit "$status"
