#!/bin/sh
# Builds the generator and rewrites sample-disc/DB and sample-disc/Data, the same bytes on any
# machine with the project's packages (scripts/install-deps.sh): the pictures are painted with
# integer arithmetic in the project's font file and written by libjpeg with fixed settings.
# Usage: sample-disc/generate.sh   (BUILD_DIR names the build folder, default build/)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target make_sample_disc -j2
"$build/sample-disc/make_sample_disc" sample-disc
