#!/usr/bin/env bash
# Makes the Debian package of the browser from the Release build:
# OUT_DIR/disc-browser_VERSION_ARCH.deb (default OUT_DIR: build-deb), with
#   /usr/bin/disc-browser        the command that starts the browser in a disc's folder
#   /usr/lib/disc-browser/       the browser, titled as the disc's own program (qt/installed_main.cpp)
#   /usr/bin/disc-check          the publishers' checker
# and the desktop entry, AppStream metainfo, icons, man pages and copyright (packaging/).
# The version is the top entry of packaging/changelog; the dependencies are what
# dpkg-shlibdeps finds for the two programs, and packaging/control names what they load by
# other means (the X11 platform plugin, the window's font, the desktop's opener).
# Usage: scripts/make-deb.sh [OUT_DIR]
#   BUILD_DIR   the Release tree (default: build), built first with scripts/build.sh
#   SKIP_BUILD  set to 1 to package the tree as it is (the tests do, from inside it)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
packaging=$root/packaging
build=$(cd "$root" && realpath -m "${BUILD_DIR:-build}")
out=$(realpath -m "${1:-$root/build-deb}")

for tool in dpkg-deb dpkg-shlibdeps dpkg-gencontrol dpkg-parsechangelog strip gzip; do
    command -v "$tool" >/dev/null ||
        { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
if [ "${SKIP_BUILD:-0}" != 1 ]; then
    BUILD_DIR=$build "$root/scripts/build.sh"
fi
browser=$build/qt/disc-browser
checker=$build/checker/disc-check
icons=$build/artwork/icons
for made in "$browser" "$checker" "$icons"; do
    [ -e "$made" ] || { echo "$made is missing: build the Release tree first" >&2; exit 1; }
done

version=$(dpkg-parsechangelog -l "$packaging/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$packaging/changelog" -S Date)" +%F)
arch=$(dpkg --print-architecture)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
umask 022
# The dpkg tools read debian/control and debian/changelog from the folder they run in.
mkdir "$work/debian"
cp "$packaging/control" "$packaging/changelog" "$work/debian/"
stage=$work/debian/disc-browser
doc=$stage/usr/share/doc/disc-browser

# fill FILE DEST: a text from packaging/ with its version and date put in.
fill() {
    mkdir -p "$(dirname "$2")"
    sed -e "s/@VERSION@/$version/g" -e "s/@DATE@/$date/g" "$1" >"$2"
    chmod 644 "$2"
}

install -D -m 755 "$packaging/disc-browser" "$stage/usr/bin/disc-browser"
install -D -m 755 "$checker" "$stage/usr/bin/disc-check"
install -D -m 755 "$browser" "$stage/usr/lib/disc-browser/disc-browser"
strip --strip-unneeded --remove-section=.comment --remove-section=.note \
    "$stage/usr/bin/disc-check" "$stage/usr/lib/disc-browser/disc-browser"
install -D -m 644 "$packaging/disc-browser.desktop" \
    "$stage/usr/share/applications/disc-browser.desktop"
fill "$packaging/disc-browser.metainfo.xml" "$stage/usr/share/metainfo/disc-browser.metainfo.xml"
mkdir -p "$stage/usr/share/icons/hicolor"
cp -R "$icons/." "$stage/usr/share/icons/hicolor/"
for page in disc-browser disc-check; do
    fill "$packaging/$page.1" "$work/$page.1"
    mkdir -p "$stage/usr/share/man/man1"
    gzip -9n <"$work/$page.1" >"$stage/usr/share/man/man1/$page.1.gz"
done
install -D -m 644 "$packaging/copyright" "$doc/copyright"
gzip -9n <"$packaging/changelog" >"$doc/changelog.gz"
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod go-w {} +
find "$stage/usr/share" -type f -exec chmod 644 {} +

mkdir -m 755 "$stage/DEBIAN"
(cd "$work" &&
    dpkg-shlibdeps -Tdebian/substvars debian/disc-browser/usr/lib/disc-browser/disc-browser \
        debian/disc-browser/usr/bin/disc-check &&
    dpkg-gencontrol -pdisc-browser -Pdebian/disc-browser -Tdebian/substvars -fdebian/files)
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/md5sums"

mkdir -p "$out"
deb=$out/disc-browser_${version}_$arch.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "$deb"
