#!/usr/bin/env bash
# Makes docs/window.png, the picture of the browser's window the docs show: the real window on
# the sample disc under a virtual display (tests/qt/screenshot.sh), reduced to 255 colours and
# stripped of metadata so that it stays small. Build first (scripts/build.sh).
# Usage: scripts/make-window-picture.sh [OUT.png]   (AUTORUN names the program to photograph)
set -euo pipefail
out=$(realpath -m "${1:-$(dirname "$0")/../docs/window.png}")
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/tests/qt/screenshot.sh" "$work/window.png" >/dev/null
mkdir -p "$(dirname "$out")"
convert "$work/window.png" -strip +dither -colors 255 -define png:compression-level=9 "$out"
echo "$out: $(identify -format '%wx%h' "$out"), $(stat -c %s "$out") bytes"
