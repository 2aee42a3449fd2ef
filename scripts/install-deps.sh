#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; only what is missing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libjpeg62-turbo-dev libicu-dev libxcb1-dev libfreetype-dev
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
    # the Windows build: MinGW-w64 (POSIX threads, for std::thread and std::mutex), nasm for
    # libjpeg-turbo's SIMD code (dpkg-dev above unpacks its source package); Wine runs the tests
    g++-mingw-w64-x86-64-posix nasm wine wine64 locales
)

need_root() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "Run as root (or with sudo) to $1." >&2
        exit 1
    fi
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    need_root "install the missing packages"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# libjpeg-turbo for Windows is built from Debian's own source package (scripts/build-windows.sh),
# which apt fetches only with a deb-src entry.
if ! apt-cache showsrc libjpeg-turbo 2>/dev/null | grep -q '^Package:'; then
    need_root "add Debian's source packages to apt"
    cat >/etc/apt/sources.list.d/debian-bookworm-src.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt-get update -qq
fi

# Wine answers as Russian Windows (code page 1251) only under a Russian locale. It is named in
# /etc/locale.gen, as the locales package makes anew the locales named there (whenever its
# trigger runs) and drops the others; made now where it is missing.
if ! grep -qE '^[[:space:]]*ru_RU\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
    need_root "name the ru_RU.UTF-8 locale in /etc/locale.gen"
    if grep -qE '^#[[:space:]]*ru_RU\.UTF-8[[:space:]]+UTF-8' /etc/locale.gen 2>/dev/null; then
        sed -i -E 's/^#[[:space:]]*(ru_RU\.UTF-8[[:space:]]+UTF-8)/\1/' /etc/locale.gen
    else
        echo 'ru_RU.UTF-8 UTF-8' >>/etc/locale.gen
    fi
fi
if ! locale -a | grep -qix 'ru_RU.utf8'; then
    need_root "generate the ru_RU.UTF-8 locale"
    locale-gen
fi
