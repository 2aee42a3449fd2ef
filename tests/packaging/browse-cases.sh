#!/usr/bin/env bash
# The disc-browser command as a user starts it, on discs of every kind, under Xvfb and
# openbox: for each case whether the browser's window appears (alone: no error box), its
# title, the folder the browser works in, the status the command ends with (closed by the
# window manager where there is a window), and what it says on standard error. Where it shows
# no disc it says why in one sentence: started as from the desktop (standard error no
# terminal) in an error box too, from a terminal there alone. Nothing on a disc may be run:
# each disc carries executables that would leave a mark.
# Usage: browse-cases.sh COMMAND [CASE_NAME...]   (all cases unless some are named)
#   COMMAND  the disc-browser command: the package's, installed or unpacked
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
command=$(realpath "$1")
shift
wanted=("$@")
work=$(mktemp -d)
source "$root/tests/support/virtual-display.sh"
start_session
mark=$work/ran-from-disc

# disc FOLDER [AUTORUN_INF_BYTES]: a copy of the sample disc, with an autorun.inf when given,
# and with the programs a Windows disc and this project's disc kit start, each of which
# would leave the mark if anything ran it.
disc() {
    mkdir -p "$1"
    cp -R "$root/sample-disc/DB" "$root/sample-disc/Data" "$1/"
    for program in MOBISOFT.EXE autorun.exe autorun autorun.sh; do
        printf '#!/bin/sh\necho "%s" >>"%s"\n' "$1/$program" "$mark" >"$1/$program"
        chmod 755 "$1/$program"
    done
    [ $# -lt 2 ] || printf '%b' "$2" >"$1/autorun.inf"
}

disc "$work/sample"
mkdir "$work/holder" && disc "$work/holder/Sample Disc"
mkdir -p "$work/two" && disc "$work/two/A" && disc "$work/two/B"
mkdir -p "$work/no-db/Data" "$work/no-db/inner/Data"
disc "$work/mobisoft" '[autorun]\r\nopen=MOBISOFT.EXE\r\nicon=MOBISOFT.EXE,0\r\n'
disc "$work/lower-case" '[AutoRun]\nOpen = Setup\\Bin\\MOBISOFT.EXE /autorun -x\n'
disc "$work/quoted" '[autorun]\nopen="Program Files\\Mobile Soft.exe" /s\n'
# "open=ДИСК.EXE" in UTF-16 with its byte-order mark, as Windows' Notepad saves it.
disc "$work/utf16"
{ printf '\xFF\xFE' && printf '[autorun]\r\nopen=ДИСК.EXE\r\n' | iconv -f UTF-8 -t UTF-16LE; } \
    >"$work/utf16/autorun.inf"
disc "$work/windows-1251" '[autorun]\r\nopen=\xC4\xC8\xD1\xCA.EXE\r\n'
# "П№1.EXE" in Windows-1251, whose bytes are also UTF-8 (of "Ϲ1"): read as Windows reads them.
disc "$work/also-utf-8" '[autorun]\r\nopen=\xCF\xB9\x31.EXE\r\n'
disc "$work/drive" '[autorun]\r\nopen=C:SETUP.EXE\r\n'
disc "$work/no-open" '[autorun]\r\nicon=disc.ico\r\nlabel=Disc\r\n'
disc "$work/empty-open" '[autorun]\r\nopen=\r\n'
disc "$work/binary" '\x00\xff\xfe\x01[autorun\x00open=\x80\x81'
disc "$work/huge"
head -c $((10 << 20)) /dev/urandom | tr -d '\r\n' >"$work/huge/autorun.inf"
printf '\r\n[autorun]\r\nopen=LATE.EXE\r\n' >>"$work/huge/autorun.inf"
disc "$work/inf-folder" && mkdir -p "$work/inf-folder/AUTORUN.INF/open=Folder.exe"
disc "$work/fifo" && mkfifo "$work/fifo/autorun.inf"
disc "$work/no-x-bits" '[autorun]\r\nopen=MOBISOFT.EXE\r\n'
find "$work/no-x-bits" -type f -exec chmod a-x {} +
disc "$work/mounted" '[autorun]\r\nopen=MOBISOFT.EXE\r\n'
# A folder that cannot be opened, one that can be entered but not listed (its catalogue folder
# in another letter case, which only a listing finds).
mkdir -m 000 "$work/locked"
mkdir "$work/unlisted" && disc "$work/unlisted/disc" && mv "$work/unlisted/disc/DB" "$work/unlisted/db"
chmod 311 "$work/unlisted"
# One disc and a link to it: one disc.
mkdir "$work/linked" && disc "$work/linked/Disc" && ln -s Disc "$work/linked/Same disc"
# A file DB beside a folder db: the browser takes DB, as written, which holds no catalogue.
disc "$work/db-file" && mv "$work/db-file/DB" "$work/db-file/db" && : >"$work/db-file/DB"
# A Windows medium without a catalogue, as an installer CD.
mkdir "$work/installer" && printf '[autorun]\r\nopen=SETUP.EXE\r\n' >"$work/installer/autorun.inf"

# Each case: name | folder started in | argument ("-": none, "''": an empty one) | locale | how
# it is started: as from the desktop ("-"), from a terminal, without the right to override
# permissions (as root; "unprivileged"), or on a read-only noexec mount of the disc ("mount")
# | expected title ("-": no window; "box TITLE": only an error box, so titled) | folder the
# browser works in | status | what standard error says (an extended regular expression; one
# line).
cases=(
    "sample disc          |$work             |$work/sample      |C |-       |disc-browser|$work/sample                 |0|"
    "current folder       |$work/sample      |-                 |C |-       |disc-browser|$work/sample                 |0|"
    "copy one level down  |$work             |$work/holder      |C |-       |disc-browser|$work/holder/Sample Disc     |0|"
    "no DB                |$work             |$work/no-db       |C |-       |box disc-browser|-                        |2|^disc-browser: $work/no-db is not a disc: neither it nor any folder directly inside it has a DB folder\.$"
    "no DB, Russian       |$work/no-db       |-                 |ru|-       |box disc-browser|-                        |2|^disc-browser: \. — не диск: ни в этой папке, ни в папках прямо в ней нет папки DB\.$"
    "no DB, terminal      |$work             |$work/no-db       |C |terminal|-           |-                            |2|^disc-browser: $work/no-db is not a disc: neither it nor any folder directly inside it has a DB folder\.$"
    "Windows installer CD |$work             |$work/installer   |C |-       |box disc-browser|-                        |2|^disc-browser: $work/installer is not a disc: neither it nor any folder directly inside it has a DB folder\.$"
    "two discs inside     |$work             |$work/two         |C |-       |box disc-browser|-                        |2|^disc-browser: $work/two holds several discs \(A, B\): name the one to show\.$"
    "a link to the disc   |$work             |$work/linked      |C |-       |disc-browser|$work/linked/Disc            |0|"
    "a file               |$work             |$work/sample/DB/Menu.mob|C|-    |box disc-browser|-                        |2|^disc-browser: $work/sample/DB/Menu.mob is not a folder\.$"
    "no such folder       |$work             |$work/missing     |C |-       |box disc-browser|-                        |2|^disc-browser: $work/missing is not a folder\.$"
    "an empty name        |$work/sample      |''                |C |-       |box disc-browser|-                        |2|^disc-browser: The folder's name is empty: name the disc's folder\.$"
    "an empty name, terminal|$work/sample    |''                |ru|terminal|-           |-                            |2|^disc-browser: Имя папки пустое: укажите папку диска\.$"
    "cannot be opened     |$work             |$work/locked      |C |unprivileged|box disc-browser|-                    |2|^disc-browser: $work/locked cannot be read: there is no permission to open it\.$"
    "cannot be listed     |$work             |$work/unlisted    |C |unprivileged|box disc-browser|-                    |2|^disc-browser: $work/unlisted cannot be read: there is no permission to list it\.$"
    "a file DB, a folder db|$work            |$work/db-file     |C |-       |box disc-browser|-                        |2|^disc-browser: $work/db-file is not a disc: its DB is not a folder\.$"
    "open=MOBISOFT.EXE    |$work             |$work/mobisoft    |C |-       |Mobisoft    |$work/mobisoft               |0|"
    "folders, arguments   |$work             |$work/lower-case  |C |-       |Mobisoft    |$work/lower-case             |0|"
    "quoted with blanks   |$work             |$work/quoted      |C |-       |Mobile soft |$work/quoted                 |0|"
    "UTF-16               |$work             |$work/utf16       |C |-       |Диск        |$work/utf16                  |0|"
    "Windows-1251         |$work             |$work/windows-1251|C |-       |Диск        |$work/windows-1251           |0|"
    "1251 that reads as UTF-8|$work          |$work/also-utf-8  |C |-       |П№1         |$work/also-utf-8             |0|"
    "a drive's letter     |$work             |$work/drive       |C |-       |Setup       |$work/drive                  |0|"
    "no open=             |$work             |$work/no-open     |C |-       |disc-browser|$work/no-open                |0|"
    "empty open=          |$work             |$work/empty-open  |C |-       |disc-browser|$work/empty-open             |0|"
    "binary junk          |$work             |$work/binary      |C |-       |disc-browser|$work/binary                 |0|"
    "10 MB, open= at end  |$work             |$work/huge        |C |-       |disc-browser|$work/huge                   |0|"
    "a folder AUTORUN.INF |$work             |$work/inf-folder  |C |-       |disc-browser|$work/inf-folder             |0|"
    "a FIFO autorun.inf   |$work             |$work/fifo        |C |-       |disc-browser|$work/fifo                   |0|"
    "no execute bits      |$work             |$work/no-x-bits   |C |-       |Mobisoft    |$work/no-x-bits              |0|"
    "read-only, noexec    |$work             |$work/mounted     |C |mount   |Mobisoft    |$work/mounted                |0|"
)

# Whether the case is one of those asked for.
selected() {
    local name
    ((${#wanted[@]})) || return 0
    for name in "${wanted[@]}"; do
        [ "$name" = "$1" ] && return 0
    done
    return 1
}

trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }

# The program's visible windows (the browser's, its error box).
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

failures=()
results=()
for entry in "${cases[@]}"; do
    IFS='|' read -r name start argument locale how title folder status says <<<"$entry"
    name=$(trim "$name") start=$(trim "$start") argument=$(trim "$argument")
    locale=$(trim "$locale") how=$(trim "$how") title=$(trim "$title")
    folder=$(trim "$folder") status=$(trim "$status")
    selected "$name" || continue
    args=()
    case $argument in
    -) ;;
    "''") args=("") ;;
    *) args=("$argument") ;;
    esac
    env=(env LC_ALL=C.UTF-8)
    [ "$locale" = ru ] && env=(env LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8)
    launch=("$command" "${args[@]}")
    case $how in
    mount)
        if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
            results+=("$name: skipped (a mount needs root and mount namespaces)")
            continue
        fi
        # The disc mounted as a CD is, read-only and noexec, in a namespace of the command's own.
        launch=(unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro,noexec "$1" &&
            exec "$0" "$1"' "$command" "$argument")
        ;;
    unprivileged)
        # Root reads whatever the permission bits say, unless it gives up the right to.
        if [ "$(id -u)" -eq 0 ]; then
            launch=(setpriv --inh-caps=-dac_override,-dac_read_search
                --bounding-set=-dac_override,-dac_read_search "${launch[@]}")
        fi
        ;;
    esac
    if [ "$how" = terminal ]; then
        # Standard error a terminal, as in a terminal window: what it says comes through it.
        (cd "$start" && exec script -qec "$(printf '%q ' "${env[@]}" "${launch[@]}")" /dev/null) \
            </dev/null >"$work/terminal" &
    else
        (cd "$start" && exec "${env[@]}" "${launch[@]}") 2>"$work/stderr" &
    fi
    app=$!

    got_title=- got_folder=- window=
    for _ in $(seq 600); do
        if [ "$how" = terminal ]; then
            # Its program would be no child of this script: any error box of the command's.
            window=$(xdotool search --onlyvisible --name '^disc-browser$' 2>/dev/null | head -n 1 || true)
        else
            window=$(windows_of "$app" | head -n 1)
        fi
        [ -n "$window" ] && break
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    problem=
    if [ -n "$window" ]; then
        got_folder=$(readlink "/proc/$app/cwd" || echo "?")
        sleep 1 # an error box would be up by now
        count=$(windows_of "$app" | wc -l)
        got_title=$(xdotool getwindowname "$window")
        size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
        [ "$count" -eq 1 ] || problem="$count windows (an error box?)"
        if [ "$size" = 800x600 ]; then
            [[ $title != "box "* ]] || problem="the browser's window, not an error box"
        else
            [[ $title == "box "* ]] || problem="a window of $size"
            got_title="box $got_title"
            got_folder=-
        fi
        wmctrl -i -c "$window"
        for _ in $(seq 300); do
            kill -0 "$app" 2>/dev/null || break
            sleep 0.1
        done
    fi
    if kill -0 "$app" 2>/dev/null; then
        problem="still running"
        kill "$app"
    fi
    got_status=0
    wait "$app" || got_status=$?
    app=
    [ "$how" != terminal ] || tr -d '\r' <"$work/terminal" >"$work/stderr"
    message=$(cat "$work/stderr")

    [ "$got_title" = "$title" ] || problem+="${problem:+; }title \"$got_title\", not \"$title\""
    [ "$got_folder" = "$folder" ] || problem+="${problem:+; }works in \"$got_folder\", not \"$folder\""
    [ "$got_status" = "$status" ] || problem+="${problem:+; }status $got_status, not $status"
    if [ -n "$says" ]; then
        [ "$(wc -l <"$work/stderr")" -eq 1 ] && grep -Eq -- "$says" "$work/stderr" ||
            problem+="${problem:+; }says \"$message\""
    fi
    if [ -s "$mark" ]; then
        problem+="${problem:+; }ran $(tr '\n' ' ' <"$mark")"
        : >"$mark"
    fi
    if [ -n "$problem" ]; then
        failures+=("$name: $problem")
        results+=("$name: FAILED: $problem")
        [ -z "$message" ] || results+=("    standard error: $message")
    else
        results+=("$name: window \"$got_title\", status $got_status")
    fi
done

printf '%s\n' "${results[@]}"
if ((${#failures[@]})); then
    printf 'FAIL: %s\n' "${failures[@]}" >&2
    exit 1
fi
