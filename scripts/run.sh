#!/usr/bin/env bash
# Installs what is missing, builds, and starts the browser on the bundled sample disc.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MSG
There is no display to show the browser on (DISPLAY is not set).
Run it on a virtual display instead:
    cd "$root/sample-disc" && xvfb-run -s "-screen 0 1024x768x24" "$root/build/qt/autorun"
or take a screenshot of it with: tests/qt/screenshot.sh shot.png
MSG
    exit 1
fi
cd sample-disc
exec "$root/build/qt/autorun"
