#!/usr/bin/env bash
# Unpacks a disc's program folder as its launcher does, for tests that look at the files:
# the archive into FOLDER, and links there to the libraries kept beside it on the disc.
# Usage: unpack.sh DISC_DIR FOLDER
set -euo pipefail
disc=$(cd "$1" && pwd)
mkdir -p "$2"
tar -C "$2" -xJf "$disc/.linux/program.tar.xz"
for library in "$disc/.linux/lib/"*; do
    ln -s "$library" "$2/lib/${library##*/}"
done
