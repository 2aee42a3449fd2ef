#!/usr/bin/env bash
# ICU's data as the disc keeps it (a library of the data alone, made by make-disc.sh) serves
# ICU as the distribution's does: a converter, a collator and a conversion through it. A
# library with a damaged data block is told apart (so the check can fail).
# Usage: icu-data.sh DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
disc=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v pkg-config >/dev/null && pkg-config --exists icu-uc icu-i18n ||
    { echo "SKIP: no ICU development files"; exit 77; }
# shellcheck disable=SC2046
c++ -std=c++20 -O1 -o "$work/probe" "$here/icu-data-probe.cpp" $(pkg-config --cflags --libs icu-uc icu-i18n)

data=$(find "$disc/.linux/lib" -name 'libicudata.so.*' | head -n 1)
[ -n "$data" ] || { echo "FAIL: no ICU data library in $disc/.linux/lib" >&2; exit 1; }
mkdir "$work/disc" "$work/damaged"
ln -s "$data" "$work/disc/"
# The same library with its data block's header zeroed (its address is its file offset: the
# library's first segment maps the file from its start).
cp "$data" "$work/damaged/"
block=$(nm -D --defined-only "$data" | awk '$3 ~ /^icudt[0-9]+_dat$/ {print $1}')
[ -n "$block" ] || { echo "FAIL: $data exports no ICU data block" >&2; exit 1; }
head -c 64 /dev/zero | dd of="$work/damaged/${data##*/}" bs=1 seek=$((0x$block)) conv=notrunc status=none

status=0
served=$(LD_LIBRARY_PATH=$work/disc "$work/probe") || status=1
where=$(LD_LIBRARY_PATH=$work/disc ldd "$work/probe" | awk '$1 ~ /^libicudata/ {print $3}')
[ "$where" = "$work/disc/${data##*/}" ] || { echo "FAIL: ICU's data came from $where" >&2; status=1; }
expected=$'converter ok\ncollator ok\ntext 2 0410 0431'
[ "$served" = "$expected" ] || { echo "FAIL: the disc's data served: $served" >&2; status=1; }
if LD_LIBRARY_PATH=$work/damaged "$work/probe" >"$work/damaged.out"; then
    echo "FAIL: a damaged data block served too: $(cat "$work/damaged.out")" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "the disc's ICU data serves a converter, a collator and a conversion"
exit "$status"
