#!/usr/bin/env bash
# Builds oracle.cpp with the MinGW cross compiler and runs it under Wine with a Russian user
# locale (code page 1251): `oracle.sh keys|compare < input > answers`. A development tool: the
# answers are committed, so neither the build nor the tests need Wine.
#
# Needs: apt-get install wine64 g++-mingw-w64-x86-64 locales
#        localedef -i ru_RU -f UTF-8 ru_RU.UTF-8   (when `locale -a` lists no ru_RU.utf8)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=${WORDSORT_ORACLE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/wordsort-oracle}
mkdir -p "$work"

compiler=x86_64-w64-mingw32-g++
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
command -v "$compiler" >/dev/null || { echo "oracle.sh: $compiler missing (g++-mingw-w64-x86-64)" >&2; exit 1; }
[ -x "$wine" ] || { echo "oracle.sh: wine64 missing" >&2; exit 1; }
if ! locale -a | grep -qix 'ru_RU.utf8'; then
    echo "oracle.sh: no ru_RU.UTF-8 locale; run: localedef -i ru_RU -f UTF-8 ru_RU.UTF-8" >&2
    exit 1
fi

exe=$work/oracle.exe
if [ ! -e "$exe" ] || [ "$here/oracle.cpp" -nt "$exe" ]; then
    "$compiler" -std=c++17 -O2 -static -o "$exe" "$here/oracle.cpp"
fi

# The program prints the locale it found on stderr and refuses to answer under another.
WINEPREFIX=$work/prefix WINEDEBUG=-all LC_ALL=ru_RU.UTF-8 "$wine" "$exe" "$@" | tr -d '\r'
