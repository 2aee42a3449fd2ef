#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; only what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libjpeg62-turbo-dev libicu-dev libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2
    xvfb xauth xdotool x11-utils imagemagick openbox wmctrl
    dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
    patchelf bubblewrap xorriso genisoimage file xz-utils procps
    clang libclang-rt-14-dev
    jq
    # the Debian package: its tools, and what it needs to install (tests/package)
    dpkg-dev lintian desktop-file-utils appstream libglib2.0-bin
    qt6-qpa-plugins xdg-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Run as root (or with sudo) to install the missing packages." >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
