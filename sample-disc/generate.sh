#!/bin/sh
# Builds the generator and rewrites sample-disc/DB and sample-disc/Data.
# The output is the same byte for byte on every run on the same machine (same Qt and fonts).
# Usage: sample-disc/generate.sh   (BUILD_DIR chooses the build folder)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_DIR:-$here/../build-sample-disc}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target make_sample_disc -j2
QT_QPA_PLATFORM=offscreen "$build/make_sample_disc" "$here"
