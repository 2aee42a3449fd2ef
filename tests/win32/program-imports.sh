#!/usr/bin/env bash
# program-imports.sh PROGRAM.exe: the Windows program is one 64-bit GUI program that loads
# no library beyond Windows' own. msvcrt.dll counts as Windows' own: every Windows since NT 4
# has it in its system folder, and MinGW's C library is built on it; the C++ runtime, libgcc,
# winpthreads and libjpeg are linked into the program. oleacc.dll, through which screen readers
# read the window (Active Accessibility), is in every Windows since 2000.
set -euo pipefail
program=$1
headers=$(x86_64-w64-mingw32-objdump -p "$program")
status=0
grep -q '^Magic[[:space:]]*020b' <<<"$headers" || { echo "not a 64-bit (PE32+) program"; status=1; }
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" || { echo "not a GUI program"; status=1; }
windows_own='^(kernel32|user32|gdi32|shell32|advapi32|comctl32|comdlg32|ole32|oleaut32|oleacc|shlwapi|winmm|version|imm32|uxtheme|dwmapi|msvcrt)\.dll$'
while read -r dll; do
    if grep -Eqi "$windows_own" <<<"$dll"; then
        echo "uses $dll"
    else
        echo "needs $dll, which is not part of Windows"
        status=1
    fi
done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
exit $status
