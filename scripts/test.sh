#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
#  1. the Release build: unit, widget, end-to-end tests (offscreen and Xvfb);
#  2. the Windows program, cross-built with MinGW-w64: the core's tests and the program's under
#     Wine, and the disc for both systems;
#  3. the same suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
#     (leaks included), with the fuzz targets run for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh

scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)

windows_start=$SECONDS
scripts/build-windows.sh
(cd build-windows && ctest --output-on-failure -j2)
echo "The Windows build and its tests took $((SECONDS - windows_start)) s."

BUILD_DIR=build-asan CC=clang CXX=clang++ scripts/build.sh -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDISC_SANITIZE=ON -DDISC_FUZZ=ON -DDISC_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/leak-suppressions.txt:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)
