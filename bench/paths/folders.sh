#!/usr/bin/env bash
# Runs each benchmark of build/bench/DiscPathBench (or $1) in a process of its own, so that the
# peak memory each reports (peak_MB, the process's largest resident set) is its own.
# Usage: bench/paths/folders.sh [path/to/DiscPathBench]
set -euo pipefail
bench=${1:-build/bench/DiscPathBench}
"$bench" --benchmark_list_tests | while read -r name; do
    "$bench" --benchmark_filter="^${name}\$" 2>/dev/null | grep "^${name} "
done
