#!/usr/bin/env bash
# Builds libjpeg-turbo for Windows, static, from Debian's own source package of the version the
# Linux build links (libjpeg62-turbo-dev), so that both programs decode pictures alike:
#
#   scripts/build-libjpeg-windows.sh WORK_DIR    prints the installed prefix (lib/, include/)
#
# The result is kept in WORK_DIR/libjpeg-turbo-VERSION and reused while the version stays.
# The files come from the Debian archive through apt (needs a deb-src entry for bookworm, which
# scripts/install-deps.sh adds); the .dsc is checked against apt's signed index and the
# archives against the .dsc before anything is unpacked. SIMD code is built when nasm is there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 1 ] || { echo "usage: $0 WORK_DIR" >&2; exit 2; }
mkdir -p "$1"
work=$(cd "$1" && pwd)

version=$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo-dev)
dir=$work/libjpeg-turbo-${version#*:}
prefix=$dir/prefix
simd=$(command -v nasm >/dev/null && echo ON || echo OFF)
stamp="$version simd=$simd $(sha256sum "$root/cmake/mingw-w64-x86_64.cmake" | cut -c1-16)"
if [ -f "$prefix/lib/libjpeg.a" ] && [ "$(cat "$dir/stamp" 2>/dev/null)" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi
rm -rf "$dir"
mkdir -p "$dir/download"
cd "$dir/download"

# What apt's signed index says the source package's files are: name and SHA-256.
apt-get source --print-uris "libjpeg-turbo=$version" |
    sed -n "s/^'[^']*' \([^ ]*\) [0-9]* SHA256:\([0-9a-f]*\)$/\2  \1/p" >index.sha256
dsc=$(sed -n 's/^[0-9a-f]*  \(.*\.dsc\)$/\1/p' index.sha256)
[ -n "$dsc" ] || { echo "libjpeg-turbo $version: no source package in apt's index" >&2; exit 1; }
apt-get source --download-only "libjpeg-turbo=$version" >/dev/null 2>&1 ||
    { echo "libjpeg-turbo $version: the source package could not be downloaded" >&2; exit 1; }
grep -F "  $dsc" index.sha256 | sha256sum --quiet -c - >&2
# The .dsc's own list of its archives and their checksums.
sed -n '/^Checksums-Sha256:/,/^[^ ]/s/^ \([0-9a-f]\{64\}\) [0-9]* \(.*\)$/\1  \2/p' "$dsc" >dsc.sha256
[ -s dsc.sha256 ] || { echo "$dsc lists no checksums" >&2; exit 1; }
sha256sum --quiet -c dsc.sha256 >&2
dpkg-source --no-check -x "$dsc" "$dir/source" >/dev/null

cmake -S "$dir/source" -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD="$simd" \
    -DREQUIRE_SIMD="$simd" >"$dir/configure.log" 2>&1 ||
    { tail -20 "$dir/configure.log" >&2; exit 1; }
cmake --build "$dir/build" --target jpeg-static -j2 >"$dir/build.log" 2>&1 ||
    { tail -20 "$dir/build.log" >&2; exit 1; }
mkdir -p "$prefix/lib" "$prefix/include"
cp "$dir/build/libjpeg.a" "$prefix/lib/"
cp "$dir/build/jconfig.h" "$dir/source/jpeglib.h" "$dir/source/jmorecfg.h" \
    "$dir/source/jerror.h" "$prefix/include/"
echo "$stamp" >"$dir/stamp"
echo "$prefix"
