#!/usr/bin/env bash
# On a system without Qt, ICU, libjpeg, the xcb helper and xkbcommon libraries, the dynamic
# loader finds every library the bundled program and its platform plugin need, and each of
# those that the system lacks comes from the program folder.
# Usage: libraries.sh DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1/.linux" && pwd)
status=0
for file in "$folder/autorun" "$folder/plugins/platforms/libqxcb.so"; do
    listing=$("$here/without-system-qt.sh" ldd "$file")
    if grep -q 'not found' <<<"$listing"; then
        echo "FAIL: $file: $(grep 'not found' <<<"$listing" | tr -s ' \t\n' ' ')" >&2
        status=1
    fi
    outside=$(awk '$2 == "=>" {print $1, $3}' <<<"$listing" |
        grep -E '^(libQt6|libicu|libjpeg|libxcb-|libxkbcommon)' | grep -v " $folder/" || true)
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
[ "$status" -eq 0 ] && echo "every library found, the system's Qt and friends taken from the folder"
exit "$status"
