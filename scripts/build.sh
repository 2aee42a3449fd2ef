#!/usr/bin/env bash
# Configures and builds the Release tree in build/ (BUILD_DIR names another). Configuring
# every time is cheap when nothing changed, and takes options given here into a tree that
# was configured before with others. ccache, where installed, serves repeated builds.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j2
