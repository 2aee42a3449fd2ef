#!/usr/bin/env bash
# Makes the package from the Release tree as it is (BUILD_DIR) into OUT_DIR, for the tests
# after it: OUT_DIR/disc-browser.deb (a link to the package under its own name) and
# OUT_DIR/root (its files, unpacked).
# Usage: build.sh OUT_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "$1")
rm -rf "$out"
deb=$(SKIP_BUILD=1 "$root/scripts/make-deb.sh" "$out")
[ -f "$deb" ] || { echo "FAIL: no package made" >&2; exit 1; }
ln -s "$(basename "$deb")" "$out/disc-browser.deb"
dpkg-deb -x "$deb" "$out/root"
dpkg-deb --info "$deb" control
