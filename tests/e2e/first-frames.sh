#!/usr/bin/env bash
# The window tests that watch the first frames, run on a real X server (Xvfb) under openbox
# instead of offscreen: the main window's first frame already shows the catalogue, and the
# Screenshot window is painted at the picture's size from its first frame on.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
qt_tests=${QT_TESTS:-$root/build/tests/qt/qt_tests}

source "$root/tests/support/virtual-display.sh"
start_session
"$qt_tests" --gtest_filter='*TheFirstFrameAlreadyShowsTheCatalogue:*OpensAtThePictureSizeFromTheFirstFrame'
