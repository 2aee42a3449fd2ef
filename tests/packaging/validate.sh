#!/usr/bin/env bash
# The package's desktop entry and AppStream metainfo, as the desktop and software centres read
# them: desktop-file-validate and appstreamcli (the metainfo and its link to the entry) find
# nothing wrong.
# Usage: validate.sh ROOT   (the package's files, unpacked)
set -euo pipefail
root=$1
desktop-file-validate "$root/usr/share/applications/disc-browser.desktop"
# The component is named as the program's desktop entry and application id, disc-browser: the
# project has no Internet domain of its own to write in reverse, as AppStream would like.
appstreamcli validate-tree --no-net --override=cid-desktopapp-is-not-rdns=info "$root"
