#!/usr/bin/env bash
# How long a start through the disc's launcher takes, to the browser's mapped window on Xvfb,
# beside starting the program directly; the page cache warm (each way is started once before
# the runs, and the runs go round the ways in turn). The ways:
#   direct, as built       build/qt/autorun on the disc folder, with the system's Qt
#   direct, disc program   the disc's program as unpacked, started by the loader as the
#                          launcher starts it, without the launcher
#   launcher, kept copy    a later start in a login session: the copy kept in the runtime folder
#   launcher, first start  the first start in a session: a new runtime folder each time, so the
#                          program is unpacked, checked and kept
#   launcher, one start    no runtime folder: unpacked into the temporary folder for this start
# Then the ways of unpacking the program that were weighed (size on the disc, time to unpack
# into memory, fastest of the runs), and how soon a system lacking a library is told so.
# The clock starts just before the process is started and stops when bench/disc/map-watch.c
# sees the window mapped.
# Usage: bench/disc/start-time.sh [runs]   (DISC names a disc folder made by make-disc.sh;
#        without it one is made from the sample disc and build/qt/autorun)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
runs=${1:-10}
program=${PROGRAM:-$root/build/qt/autorun}
work=$(mktemp -d)
xvfb=
source "$root/tests/support/virtual-display.sh"
cleanup() {
    stop_process "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${DISC:-}" ]; then
    disc=$(cd "$DISC" && pwd)
else
    disc=$work/disc
    PROGRAM=$program "$root/scripts/make-disc.sh" "$root/sample-disc" "$disc" >/dev/null
fi
cc -O2 -o "$work/map-watch" "$here/map-watch.c" -lxcb
start_virtual_display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
loader=/lib64/ld-linux-x86-64.so.2
mkdir -m 700 "$work/runtime" "$work/tmp"
# way_command WAY: the command line of one start.
way_command() {
    case $1 in
    direct-built) echo "cd '$disc' && exec '$program'" ;;
    direct-disc) echo "cd '$disc' && exec '$loader' --library-path .linux/lib '$kept/autorun'" ;;
    kept) echo "cd / && XDG_RUNTIME_DIR='$work/runtime' exec sh '$disc/autorun'" ;;
    first) echo "cd / && XDG_RUNTIME_DIR='$work/fresh' exec sh '$disc/autorun'" ;;
    one) echo "cd / && unset XDG_RUNTIME_DIR && TMPDIR='$work/tmp' exec sh '$disc/autorun'" ;;
    esac
}
labels=(direct-built "direct, as built" direct-disc "direct, disc program" kept "launcher, kept copy"
    first "launcher, first start" one "launcher, one start")

# measure WAY -> milliseconds to the mapped window
measure() {
    local watch=$work/watch pid start mapped
    rm -rf "$work/fresh" && mkdir -m 700 "$work/fresh"
    timeout 120 "$work/map-watch" autorun >"$watch" &
    local watcher=$!
    until grep -q ready "$watch" 2>/dev/null; do sleep 0.01; done
    start=${EPOCHREALTIME/./}
    # A process group of its own: the launcher and the browser end together.
    setsid sh -c "$(way_command "$1")" >/dev/null 2>&1 &
    pid=$!
    wait "$watcher" || { echo "no window for $1" >&2; exit 1; }
    mapped=$(tail -n 1 "$watch")
    kill -- -"$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    wait "$pid" 2>/dev/null || true
    echo $(((mapped - start) / 1000))
}

# The kept copy, made by a first start; then every way once, to warm the cache.
measure kept >/dev/null
kept=$(find "$work/runtime" -maxdepth 2 -name .complete -printf '%h\n')
[ -n "$kept" ] || { echo "the launcher kept no copy" >&2; exit 1; }
for ((i = 0; i < ${#labels[@]}; i += 2)); do measure "${labels[i]}" >/dev/null; done
results=$work/results
for ((run = 0; run < runs; ++run)); do
    for ((i = 0; i < ${#labels[@]}; i += 2)); do
        echo "${labels[i]} $(measure "${labels[i]}")" >>"$results"
    done
done
echo "to the mapped window, warm cache ($runs runs each, in turn): median (fastest-slowest)"
for ((i = 0; i < ${#labels[@]}; i += 2)); do
    sort -n -k2 <(awk -v w="${labels[i]}" '$1 == w {print $1, $2}' "$results") |
        awk -v label="${labels[i + 1]}" '{ms[NR] = $2} END {
            printf "  %-24s %5d ms (%d-%d)\n", label, ms[int((NR + 1) / 2)], ms[1], ms[NR] }'
done
median_range() { # numbers, one a line -> "median (lowest-highest)"
    sort -n | awk '{v[NR] = $1} END {printf "%.2f (%.2f-%.2f)", v[int((NR + 1) / 2)], v[1], v[NR]}'
}
ratio() { # way -> the kept copy's time over the way's, run by run
    paste <(awk '$1 == "kept" {print $2}' "$results") <(awk -v w="$1" '$1 == w {print $2}' "$results") |
        awk '{print $1 / $2}' | median_range
}
echo "  kept copy / direct, run by run: $(ratio direct-built) against as built, $(ratio direct-disc) against the disc program"

# The launcher's own share of a later start, without the browser's noise: a kept copy whose
# program ends at once, started through the launcher and by the loader directly, 100 times
# each, in turn, five times over.
mkdir -p "$work/quick/disc-browser-$(sed -n 's/^program_id=//p' "$disc/autorun")"
quick=$(find "$work/quick" -mindepth 1 -maxdepth 1)
cp /bin/true "$quick/autorun"
: >"$quick/.complete"
launcher_us=() direct_us=()
for ((round = 0; round < 5; ++round)); do
    start=${EPOCHREALTIME/./}
    for ((i = 0; i < 100; ++i)); do XDG_RUNTIME_DIR=$work/quick sh "$disc/autorun"; done
    middle=${EPOCHREALTIME/./}
    for ((i = 0; i < 100; ++i)); do (cd "$disc" && "$loader" --library-path .linux/lib "$quick/autorun"); done
    launcher_us+=($(((middle - start) / 100)))
    direct_us+=($(((${EPOCHREALTIME/./} - middle) / 100)))
done
echo "the launcher's own share of a later start: $(printf '%s\n' "${launcher_us[@]}" | median_range | sed 's/\.00//g') µs a start through it against $(printf '%s\n' "${direct_us[@]}" | median_range | sed 's/\.00//g') µs for the loader alone"

# The ways of unpacking weighed: the program folder as the disc's archive holds it.
echo "unpacking the program into memory (fastest of $runs): size on the disc, time, processor time"
target=/dev/shm
[ -d "$target" ] && [ -w "$target" ] || target=$work
tar -C "$kept" -cf "$work/program.tar" --exclude=.complete .
candidates=(
    "xz --x86 --lzma2=preset=9 (the disc's)|cat '$disc/.linux/program.tar.xz'|xz -dc"
    "xz in two blocks, unpacked on 2 threads|xz --x86 --lzma2=preset=9 --block-size=$((($(stat -c %s "$work/program.tar") + 1) / 2)) -T2 -c '$work/program.tar'|xz -T2 -dc"
    "zstd -19 --long=27|zstd -q -19 --long=27 -c '$work/program.tar'|zstd -q -dc --long=27"
    "gzip -9|gzip -9 -c '$work/program.tar'|gzip -dc"
    "lz4 -12|lz4 -q -12 -c '$work/program.tar'|lz4 -q -dc"
)
for candidate in "${candidates[@]}"; do
    IFS='|' read -r label pack unpack <<<"$candidate"
    command -v "${unpack%% *}" >/dev/null || { printf '  %-42s (no %s here)\n' "$label" "${unpack%% *}"; continue; }
    sh -c "$pack" >"$work/packed"
    best=
    for ((run = 0; run < runs; ++run)); do
        rm -rf "$target/disc-bench" && mkdir "$target/disc-bench"
        TIMEFORMAT='%R %U %S'
        line=$({ time sh -c "$unpack <'$work/packed' | tar -C '$target/disc-bench' -xf -"; } 2>&1)
        read -r real user sys <<<"$line"
        if [ -z "$best" ] || awk -v a="$real" -v b="${best%% *}" 'BEGIN {exit !(a < b)}'; then
            best="$real $(awk -v u="$user" -v s="$sys" 'BEGIN {printf "%.2f", u + s}')"
        fi
    done
    rm -rf "$target/disc-bench"
    printf '  %-42s %5.2f MB  %5.2f s  %5.2f s\n' "$label" "$(awk -v b="$(stat -c %s "$work/packed")" 'BEGIN {print b / 1e6}')" \
        "${best% *}" "${best#* }"
done
printf '  %-42s %5.2f MB  %5.2f s\n' "the copy kept for the session (later starts)" 0 0

# A system lacking a library: how soon the launcher says so (no dialog tool reaches a display).
if "$root/tests/disc-kit/without-system-qt.sh" true 2>/dev/null; then
    fastest() { # command... -> the fastest of the runs, in ms
        local best='' ms start
        for ((run = 0; run < runs; ++run)); do
            rm -rf "$work/fresh" && mkdir -m 700 "$work/fresh"
            start=${EPOCHREALTIME/./}
            HIDE_LIBRARIES='libfontconfig\.so.*' DISPLAY=:99999 XDG_RUNTIME_DIR=$work/fresh \
                "$root/tests/disc-kit/without-system-qt.sh" "$@" >/dev/null 2>&1 || true
            ms=$(((${EPOCHREALTIME/./} - start) / 1000))
            [ -z "$best" ] || [ "$ms" -lt "$best" ] && best=$ms
        done
        echo "$best"
    }
    told=$(fastest sh "$disc/autorun")
    sandbox=$(fastest true)
    echo "a system without libfontconfig.so.1 is told so after $((told - sandbox)) ms ($told ms in a sandbox that takes $sandbox ms to make; fastest of $runs)"
fi
