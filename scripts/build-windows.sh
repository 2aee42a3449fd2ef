#!/usr/bin/env bash
# Cross-builds the Windows program, build-windows/autorun.exe (WINDOWS_BUILD_DIR names another
# folder), and its tests with MinGW-w64:
#
#   scripts/build-windows.sh [-DNAME=VALUE ...]    options for CMake, e.g. -DDISC_WEB_LINK=URL
#
#  1. The Linux build in build/ (BUILD_DIR names another) makes what both programs share: the
#     catalogue order's and code page's tables, the painted artwork and the icon (and preview_artwork, which
#     the tests compare the window with). Only those are built here.
#  2. libjpeg-turbo from Debian's source package, once (scripts/build-libjpeg-windows.sh).
#  3. The program with cmake/mingw-w64-x86_64.cmake. It opens the same web address as the
#     Linux build unless -DDISC_WEB_LINK is given here.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
host_dir=$root/${BUILD_DIR:-build}
windows_dir=$root/${WINDOWS_BUILD_DIR:-build-windows}
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# Configured as scripts/build.sh does.
cmake -S . -B "$host_dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$host_dir" -j2 --target disc_catalogue_tables disc_text_tables disc_artwork_pictures \
    disc_program_icon preview_artwork >/dev/null

jpeg=$(scripts/build-libjpeg-windows.sh "$windows_dir/deps")

web_link=()
if ! printf '%s\n' "$@" | grep -q '^-DDISC_WEB_LINK[:=]'; then
    link=$(sed -n 's/^DISC_WEB_LINK:STRING=//p' "$host_dir/CMakeCache.txt")
    [ -z "$link" ] || web_link=("-DDISC_WEB_LINK=$link")
fi
cmake -S . -B "$windows_dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DDISC_HOST_BUILD_DIR="$host_dir" \
    -DJPEG_INCLUDE_DIR="$jpeg/include" -DJPEG_LIBRARY="$jpeg/lib/libjpeg.a" \
    "${launcher[@]}" "${web_link[@]}" "$@" >/dev/null
cmake --build "$windows_dir" -j2
