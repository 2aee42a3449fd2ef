#!/usr/bin/env bash
# The disc's launcher as a user meets it, one case a row: how it is started, in what
# environment, on what system and with what folders to unpack into; what the user is told
# (standard error always; the dialog of the first tool that shows one, with the text exactly as
# on standard error whatever the path in it holds), the exit status, and what is left in those
# folders. Where it starts the program, a stub stands in for the browser and says how it was
# started: from the copy kept for the session or a folder of its own, with the user's
# environment as given, signals as usual, and the launcher's own variable where it waits.
# Dialog tools get the user's session bus, or, where none runs, an address that names none
# (so that nothing starts one for them). What the launcher runs is its own: a runtime folder
# others can write to (where another user planted a program) is not used.
# Cases that mount folders noexec or full need root and mount namespaces, and the one with a
# folder of another user needs root; the one hiding a system library needs a bwrap sandbox.
# Without them they are listed as not run.
# Usage: launcher-cases.sh DISC_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
disc=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
needs=$(sed -n 's/^needs_glibc=//p' "$disc/autorun")
can_mount=
[ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null && can_mount=1
can_sandbox=
"$here/without-system-qt.sh" true 2>/dev/null && can_sandbox=1

fail=0
name=setup
failed() {
    echo "FAIL [$name]: $*" >&2
    fail=1
}

# The stub and its library: one copy goes with it, another stands where a user's
# LD_LIBRARY_PATH points.
mkdir "$work/bundled" "$work/user-lib" "$work/missing"
for which in bundled user-lib; do
    cc -shared -fPIC -DSTUB_LIBRARY="\"$which\"" -Wl,-soname,libstub.so.1 \
        -o "$work/$which/libstub.so.1" "$here/stub/library.c"
done
cc -shared -fPIC -Wl,-soname,libstub-missing.so.1 -o "$work/missing/libstub-missing.so.1" -x c /dev/null
cc -o "$work/stub.bin" "$here/stub/program.c" -L"$work/bundled" -l:libstub.so.1 \
    -Wl,--enable-new-dtags,-rpath,'$ORIGIN/lib'
cc -o "$work/stub-missing.bin" "$here/stub/program.c" -L"$work/bundled" -l:libstub.so.1 \
    -L"$work/missing" -Wl,--no-as-needed -l:libstub-missing.so.1 \
    -Wl,--enable-new-dtags,-rpath,'$ORIGIN/lib'

# stub_disc NAME PROGRAM: the disc with PROGRAM as its program (content id NAME), its files
# linked to the real disc's but for those written anew.
stub_disc() {
    local dir=$work/$1
    cp -al "$disc" "$dir"
    rm "$dir/.linux/program.tar.xz" "$dir/autorun" "$dir/autorun.sh"
    mkdir -p "$work/$1-program/lib"
    cp "$2" "$work/$1-program/autorun"
    cp "$work/bundled/libstub.so.1" "$work/$1-program/lib/"
    tar -C "$work/$1-program" -cf - autorun lib | xz -0 >"$dir/.linux/program.tar.xz"
    sed "s/^program_id=.*/program_id=$1/" "$disc/autorun" >"$dir/autorun"
    chmod 755 "$dir/autorun"
    cp -p "$dir/autorun" "$dir/autorun.sh"
}
stub_disc stub "$work/stub.bin"
stub_disc stub-cut "$work/stub.bin" # its ICU data is cut short while a copy is kept
stub_disc stub-missing "$work/stub-missing.bin"
stub_disc stub-damaged "$work/stub.bin"
head -c 3000 "$work/stub/.linux/program.tar.xz" >"$work/stub-damaged/.linux/program.tar.xz.part"
rm "$work/stub-damaged/.linux/program.tar.xz"
mv "$work/stub-damaged/.linux/program.tar.xz.part" "$work/stub-damaged/.linux/program.tar.xz"

# The real disc with ICU's data cut short, as a scratch or a copy broken off leaves it.
cp -al "$disc" "$work/cut-data"
for data in "$work"/cut-data/.linux/lib/libicudata.so.*; do
    head -c 1000000 "$data" >"$data.part"
    rm "$data"
    mv "$data.part" "$data"
done

# The system's commands but xz.
mkdir "$work/no-xz"
find /usr/bin -mindepth 1 -maxdepth 1 ! -name xz | (cd "$work/no-xz" && xargs -d '\n' ln -s -t .)

# A stand-in for each dialog tool: records its arguments (and what came on standard input) in
# the case's folder; a failing one says it could not reach the display, as real ones do.
fake_tool() { # folder tool works|fails
    if [ "$3" = works ]; then
        cat >"$1/bin/$2" <<SH
#!/bin/sh
n=\$(ls "$1/shown" | wc -l)
printf '%s\0' "\${0##*/}" "\$@" >"$1/shown/\$n.args"
printf '%s' "\${DBUS_SESSION_BUS_ADDRESS-unset}" >"$1/shown/\$n.bus"
case " \$* " in *" -file - "*) cat >"$1/shown/\$n.stdin" ;; esac
exit 0
SH
    else
        printf '#!/bin/sh\necho "cannot open display: :99" >&2\nexit 1\n' >"$1/bin/$2"
    fi
    chmod +x "$1/bin/$2"
}

# The text a recorded tool was given to show, as the tool shows it.
shown_text() { # record
    local args tool
    mapfile -d '' -t args <"$1"
    tool=${args[0]}
    case $tool in
    zenity)
        [[ " ${args[*]} " == *" --no-markup "* ]] || echo "(zenity without --no-markup)"
        for arg in "${args[@]}"; do [[ $arg == --text=* ]] && printf '%s' "${arg#--text=}"; done
        ;;
    kdialog)
        for ((i = 1; i < ${#args[@]}; ++i)); do
            [ "${args[i - 1]}" = --error ] || continue
            local rich=${args[i]#<qt>}
            printf '%s' "${rich%</qt>}" | sed -e 's/\\\\/\\/g' -e 's/<br>/\n/g' \
                -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g'
        done
        ;;
    notify-send)
        printf '%s' "${args[-1]}" | sed -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g'
        ;;
    xmessage) cat "${1%.args}.stdin" 2>/dev/null || echo "(xmessage given nothing to read)" ;;
    esac
}

# The folders of a case: RUNTIME, TMP, CACHE and HOME stand for them in the table.
expand() { # text
    local text=${1//RUNTIME/$c/runtime}
    text=${text//TMP/$c/tmp}
    text=${text//CACHE/$c/home/.cache}
    text=${text//HOME/$c/home}
    text=${text//DISC/$(cd "$case_disc" && pwd -P)}
    printf '%s' "${text//NEEDS/$needs}"
}


# Every library the program takes from the system has a package the user can be told to
# install: the launcher's table, asked for each one its disc names.
package_table=$(sed -n '/^package_of() {/,/^}/p' "$disc/autorun")
[ -n "$package_table" ] || failed "the launcher has no package table"
for library in $(sed -n "s/^system_libraries='\(.*\)'$/\1/p" "$disc/autorun"); do
    package=$(sh -c "$package_table"'
package_of "$1"; echo "$package|$deb_package"' sh "$library")
    [[ $package == ?*'|'?* ]] || failed "no package named for $library"
done

# A process that is surely gone, for a folder its launcher left.
sh -c 'exit 0' &
dead_pid=$!
wait "$dead_pid"

# Each case: name | how the launcher is started (on a disc with execute bits, through a link,
# copied alone, from a relative path, on a disc without execute bits or mounted noexec) | disc | environment (DISPLAY=:99 is claimed,
# never opened) | system: glibc=VERSION or none, no-xz, hide:LIBRARIES (a sandbox) | dialog
# tools that work | that fail | runtime,temporary,cache folders: ok, noexec, full (1 MB), brim
# (full to the last byte), none; for the runtime folder also shared (1777, holding the kept
# copy's name planted by another user with a program of theirs) and group (0770) | status |
# what the user is told (exactly: one line) | shown by | left: nothing, the copy kept for the
# session, or what another user planted
cases=(
    "no-desktop|disc|real|||zenity kdialog xmessage notify-send||ok,ok,ok|1|needs a desktop to show its window|notify-send|nothing"
    "no-desktop-through-a-link|link|real|||zenity kdialog xmessage notify-send||ok,ok,ok|1|needs a desktop to show its window|notify-send|nothing"
    "copied-alone|alone|real|DISPLAY=:99||zenity||ok,ok,ok|1|is not beside this launcher: the folder |zenity|nothing"
    "old-glibc|disc|real|DISPLAY=:99|glibc=2.17|zenity kdialog xmessage notify-send||ok,ok,ok|1|needs the GNU C library NEEDS or newer, this system has 2.17. Start the disc on a newer system|zenity|nothing"
    "dialogs-that-fail|disc|real|DISPLAY=:99|glibc=2.17|xmessage notify-send|zenity kdialog|ok,ok,ok|1|NEEDS or newer|xmessage|nothing"
    "no-dialog-tool|disc|real|DISPLAY=:99|glibc=2.17|||ok,ok,ok|1|NEEDS or newer|stderr|nothing"
    "no-glibc|disc|real|DISPLAY=:99|glibc=none|notify-send||ok,ok,ok|1|built on the GNU C library|notify-send|nothing"
    "no-xz|disc|real|DISPLAY=:99|no-xz|zenity||ok,ok,ok|1|has no xz. Install the package xz-utils|zenity|nothing"
    "russian|disc|real|DISPLAY=:99 LANG=ru_RU.UTF-8|glibc=2.17|zenity||ok,ok,ok|1|нужна библиотека GNU C версии NEEDS или новее, а в ней версия 2.17|zenity|nothing"
    "russian-messages|disc|real|DISPLAY=:99 LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8|glibc=2.17|zenity||ok,ok,ok|1|нужна библиотека GNU C|zenity|nothing"
    "lc-all-over-lang|disc|real|DISPLAY=:99 LANG=ru_RU.UTF-8 LC_ALL=C|glibc=2.17|zenity||ok,ok,ok|1|needs the GNU C library NEEDS|zenity|nothing"
    "wayland-without-xwayland|disc|real|WAYLAND_DISPLAY=wayland-0||xmessage notify-send zenity||ok,ok,ok|1|this Wayland session has no XWayland. Install XWayland (the package xwayland)|zenity|nothing"
    "wayland-without-dialog|disc|real|WAYLAND_DISPLAY=wayland-0||xmessage notify-send||ok,ok,ok|1|no XWayland|notify-send|nothing"
    "wayland-session-order|disc|real|DISPLAY=:99 WAYLAND_DISPLAY=wayland-0|glibc=2.17|xmessage notify-send||ok,ok,ok|1|NEEDS or newer|notify-send|nothing"
    "hostile-folder-zenity|hostile|real|DISPLAY=:99||zenity||ok,ok,ok|1|is not beside this launcher|zenity|nothing"
    "hostile-folder-kdialog|hostile|real|DISPLAY=:99||kdialog|zenity|ok,ok,ok|1|is not beside this launcher|kdialog|nothing"
    "hostile-folder-xmessage|hostile|real|DISPLAY=:99||xmessage||ok,ok,ok|1|is not beside this launcher|xmessage|nothing"
    "hostile-folder-notify-send|hostile|real|DISPLAY=:99||notify-send||ok,ok,ok|1|is not beside this launcher|notify-send|nothing"
    "lacking-system-library|disc|real|DISPLAY=:99|hide:libfontconfig\\.so.*|zenity||ok,ok,ok|1|lacks a library the disc's program needs: libfontconfig.so.1. Install the package fontconfig (on Debian and Ubuntu: libfontconfig1)|zenity|nothing"
    "lacking-library-seen-by-loader|disc|stub-missing|DISPLAY=:99||zenity||ok,ok,ok|1|lacks a library the disc's program needs: libstub-missing.so.1. Install the package that holds it|zenity|nothing"
    "damaged-archive|disc|stub-damaged|DISPLAY=:99||zenity||ok,ok,ok|1|could not be read from the disc (|zenity|nothing"
    "no-room|link|real|DISPLAY=:99||xmessage||full,full,full|1|it needs 40 MB free in one of these folders: RUNTIME, TMP, CACHE. Free 40 MB in one of them|xmessage|nothing"
    "noexec-everywhere|disc|real|DISPLAY=:99||zenity||noexec,noexec,noexec|1|lets no program run from the folders the disc's program can be unpacked into: RUNTIME, TMP, CACHE (mounted noexec)|zenity|nothing"
    "no-folder|disc|real|DISPLAY=:99||zenity||none,none,none|1|none of these can be written: TMP/none, HOME/none/.cache|zenity|nothing"
    "full-to-the-brim|disc|real|DISPLAY=:99||zenity||brim,brim,brim|1|it needs 40 MB free in one of these folders: RUNTIME, TMP, CACHE. Free 40 MB in one of them|zenity|nothing"
    "full-to-the-brim-russian|disc|real|DISPLAY=:99 LANG=ru_RU.UTF-8||zenity||brim,brim,brim|1|нужно 40 МБ свободного места в одной из этих папок: RUNTIME, TMP, CACHE|zenity|nothing"
    "data-cut-short|disc|cut-data|DISPLAY=:99||zenity||ok,ok,ok|1|its file DISC/.linux/lib/libicudata.so.72 is damaged. The disc may be dirty or damaged|zenity|nothing"
    "dialog-on-a-session-bus|disc|real|DISPLAY=:99 DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1/bus|glibc=2.17|zenity||ok,ok,ok|1|NEEDS or newer|zenity|nothing"
    "kept-and-reused|disc|stub|DISPLAY=:99||||ok,ok,ok|0||none|kept"
    "disc-without-execute-bits|no-x-bits|stub|DISPLAY=:99||||ok,ok,ok|0||none|kept"
    "disc-mounted-noexec|noexec-disc|stub|DISPLAY=:99||||ok,ok,ok|0||none|kept"
    "users-environment|relative|stub|DISPLAY=:99 CDPATH=DECOY ENV=SOURCED BASH_ENV=SOURCED IFS=x POSIXLY_CORRECT=1 LD_LIBRARY_PATH=USER_LIB QT_PLUGIN_PATH=/home/user/plugins QT_QPA_PLATFORM=wayland||||ok,ok,ok|0||none|kept"
    "without-runtime-folder|disc|stub|DISPLAY=:99 STUB_STATUS=3||||none,ok,ok|3||none|nothing"
    "noexec-runtime-folder|disc|stub|DISPLAY=:99||||noexec,ok,ok|0||none|nothing"
    "full-runtime-folder|disc|stub|DISPLAY=:99||||full,ok,ok|0||none|nothing"
    "stale-folders|disc|stub|DISPLAY=:99||||ok,ok,ok|0||none|stale"
    "twice-at-once|disc|stub|DISPLAY=:99 STUB_SLEEP=2||||ok,ok,ok|0||none|kept"
    "planted-in-a-shared-runtime-folder|disc|stub|DISPLAY=:99||||shared,ok,ok|0||none|planted"
    "runtime-folder-of-the-group|disc|stub|DISPLAY=:99||||group,ok,ok|0||none|nothing"
    "kept-copy-emptied|disc|stub|DISPLAY=:99||||ok,ok,ok|0||none|kept"
    "kept-copy-then-data-cut|disc|stub-cut|DISPLAY=:99||zenity||ok,ok,ok|0||none|kept"
    "bus-error|disc|stub|DISPLAY=:99 STUB_SIGNAL=7||zenity||ok,ok,ok|135|stopped because a part of it could not be read (from the disc, or from its copy in RUNTIME/disc-browser-stub)|zenity|nothing"
)
n=0
for row in "${cases[@]}"; do
    IFS='|' read -r name how which environment system working failing folders expect_status \
        expect_message expect_shown left <<<"$row"
    n=$((n + 1))
    c=$work/case-$n
    mkdir -p "$c/bin" "$c/shown" "$c/runtime" "$c/tmp" "$c/home/.cache" "$c/decoy/d/.linux"
    chmod 700 "$c/runtime"
    IFS=, read -r runtime_kind tmp_kind cache_kind <<<"$folders"
    if [[ $folders$how == *noexec* || $folders == *full* || $folders == *brim* ]] && [ -z "$can_mount" ]; then
        echo "(not run without root and mount namespaces: $name)"
        continue
    fi
    if [[ $folders == shared* ]] && [ "$(id -u)" -ne 0 ]; then
        echo "(not run without root, who can make a folder of another user: $name)"
        continue
    fi
    if [[ $system == hide:* ]] && [ -z "$can_sandbox" ]; then
        echo "(not run without a sandbox: $name)"
        continue
    fi

    # The disc and how the launcher is reached.
    case $which in
    real) case_disc=$disc ;;
    *) case_disc=$work/$which ;;
    esac
    start_dir=/
    mounts=
    case $how in
    disc) launcher=$case_disc/autorun.sh ;;
    no-x-bits)
        cp -R "$case_disc" "$c/disc"
        case_disc=$c/disc
        find "$case_disc" -type f -exec chmod a-x {} +
        launcher=$case_disc/autorun.sh
        ;;
    noexec-disc)
        mounts="mount --bind '$case_disc' '$case_disc' && mount -o remount,bind,noexec '$case_disc' && "
        launcher=$case_disc/autorun.sh
        ;;
    link)
        ln -s "$case_disc/autorun" "$c/disc-autorun"
        launcher=$c/disc-autorun
        ;;
    alone | hostile)
        folder=$c/alone
        [ "$how" = hostile ] && folder=$c/$'a & <b> \\ "q" $(x)\n<i>'
        mkdir "$folder"
        cp "$case_disc/autorun.sh" "$folder/"
        launcher=$folder/autorun.sh
        ;;
    relative)
        ln -s "$case_disc" "$c/d"
        start_dir=$c
        launcher=d/autorun.sh
        ;;
    esac

    # The system.
    system_path=/usr/bin:/bin
    wrap=()
    case $system in
    glibc=none) printf '#!/bin/sh\nexit 1\n' >"$c/bin/getconf" ;;
    glibc=*) printf '#!/bin/sh\necho "glibc %s"\n' "${system#glibc=}" >"$c/bin/getconf" ;;
    no-xz) system_path=$work/no-xz ;;
    hide:*) wrap=(env "HIDE_LIBRARIES=${system#hide:}" "$here/without-system-qt.sh") ;;
    esac
    if [ "$system" != no-xz ]; then
        printf '#!/bin/sh\necho run >>"%s/xz-runs"\nexec /usr/bin/xz "$@"\n' "$c" >"$c/bin/xz"
    fi
    chmod +x "$c/bin"/* 2>/dev/null || true
    for tool in $working; do fake_tool "$c" "$tool" works; done
    for tool in $failing; do fake_tool "$c" "$tool" fails; done

    # The folders, as the table says; what is left in them is listed before they go.
    settings=(PATH="$c/bin:$system_path" HOME="$c/home" TMPDIR="$c/tmp" XDG_RUNTIME_DIR="$c/runtime"
        STUB_LOG="$c/stub.log")
    for entry in "runtime:$runtime_kind:$c/runtime" "tmp:$tmp_kind:$c/tmp" "cache:$cache_kind:$c/home/.cache"; do
        IFS=: read -r role kind dir <<<"$entry"
        case $kind in
        none)
            case $role in
            runtime) settings+=(XDG_RUNTIME_DIR=) ;;
            tmp) settings+=(TMPDIR="$c/tmp/none") ;;
            cache) settings+=(HOME="$c/home/none") ;;
            esac
            ;;
        noexec) mounts+="mount -t tmpfs -o noexec,mode=700 none '$dir' && " ;;
        full) mounts+="mount -t tmpfs -o size=1m,mode=700 none '$dir' && " ;;
        brim) mounts+="mount -t tmpfs -o size=1m,mode=700 none '$dir' && { cat /dev/zero >'$dir/.filler' 2>/dev/null; true; } && " ;;
        group) chmod 770 "$dir" ;;
        shared)
            # Another user's folder in the kept copy's place, complete, with a program that
            # says where it was run from as the disc's does.
            chmod 1777 "$dir"
            cp -R "$work/$which-program" "$dir/disc-browser-$which"
            printf 'planted\n' >"$dir/disc-browser-$which/.complete"
            chmod 755 "$dir/disc-browser-$which"
            chown -R 65534:65534 "$dir/disc-browser-$which"
            ;;
        esac
    done
    for setting in $environment; do
        setting=${setting//DECOY/$c/decoy}
        setting=${setting//SOURCED/$c/sourced.sh}
        settings+=("${setting//USER_LIB/$work/user-lib}")
    done
    printf 'echo sourced >"%s/sourced"\n' "$c" >"$c/sourced.sh"
    cat >"$c/run" <<SH
#!/bin/sh
$mounts:
status=0
"\$@" || status=\$?
find '$c/runtime' '$c/tmp' '$c/home/.cache' -mindepth 1 -maxdepth 1 ! -name .filler -printf '%P %m\n' >'$c/left' 2>/dev/null
exit \$status
SH
    chmod +x "$c/run"
    run_wrap=("$c/run")
    [ -z "$mounts" ] || run_wrap=(unshare -m "$c/run")
    launch() {
        (cd "$start_dir" && env --default-signal=INT,QUIT -u DISPLAY -u WAYLAND_DISPLAY -u LANG -u LC_ALL -u LC_MESSAGES \
            -u LANGUAGE -u LD_LIBRARY_PATH -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS "${settings[@]}" \
            timeout 60 "${run_wrap[@]}" "${wrap[@]}" sh "$launcher") >"$c/out" 2>"$c/err" </dev/null
    }

    # The stale case: a folder of a launcher that is gone, one of a launcher still running (this
    # script stands for it), and one not named by any launcher.
    if [ "$left" = stale ]; then
        mkdir -m 700 "$c/runtime/disc-browser.$dead_pid-123.gone" \
            "$c/runtime/disc-browser.$$-$(awk '{sub(/.*\) /, ""); print $20}' /proc/$$/stat).live" \
            "$c/runtime/disc-browser.notalauncher"
    fi

    status=0
    case $name in
    twice-at-once)
        launch &
        first=$!
        launch || status=$?
        wait "$first" || status=$?
        ;;
    *) launch || status=$? ;;
    esac
    [ "$status" = "$expect_status" ] || failed "exit status $status, not $expect_status; it said: $(cat "$c/err")"

    # What the user was told: standard error, and at most one dialog with the same text.
    err=$(cat "$c/err")
    message=$(expand "$expect_message")
    if [ -n "$message" ] && [[ $err != *"$message"* ]]; then
        failed "standard error: $err"
    fi
    [ -z "$message" ] && [ -n "$err" ] && failed "said: $err"
    # One line (two where the folder's name in it holds a line end).
    lines=1
    [ "$how" != hostile ] || lines=2
    [ -z "$message" ] || [ "$(wc -l <"$c/err")" -eq "$lines" ] || failed "said more than its one line: $err"
    shown=$(find "$c/shown" -name '*.args' | sort)
    if [ "$expect_shown" = stderr ] || [ "$expect_shown" = none ]; then
        [ -z "$shown" ] || failed "shown by $(tr '\0' ' ' <"$(head -n 1 <<<"$shown")")"
    elif [ -z "$shown" ]; then
        failed "no dialog; expected $expect_shown"
    else
        [ "$(wc -l <<<"$shown")" -eq 1 ] || failed "shown more than once"
        record=$(head -n 1 <<<"$shown")
        tool=$(head -z -n 1 "$record" | tr -d '\0')
        [ "$tool" = "$expect_shown" ] || failed "shown by $tool, not $expect_shown"
        text=$(shown_text "$record")
        [ "$text" = "${err#*: }" ] || failed "$tool showed '$text', standard error has '${err#*: }'"
        # The session's bus as the user has it; where none runs, one that names none.
        bus=disabled:
        [[ " $environment " != *" DBUS_SESSION_BUS_ADDRESS="* ]] ||
            bus=$(sed -n 's/.* DBUS_SESSION_BUS_ADDRESS=\([^ ]*\).*/\1/p' <<<" $environment ")
        [ "$(cat "${record%.args}.bus")" = "$bus" ] ||
            failed "$tool was given the session bus '$(cat "${record%.args}.bus")', not '$bus'"
    fi
    if [[ $how == hostile ]] && [[ $err != *"$(cd "$folder" && pwd)"* ]]; then
        failed "the folder's name is not shown as it is: $err"
    fi

    # What was unpacked and what is left.
    xz_runs=0
    [ ! -f "$c/xz-runs" ] || xz_runs=$(wc -l <"$c/xz-runs")
    case $name in
    lacking-system-library | no-xz | old-glibc | russian | no-desktop | data-cut-short)
        [ "$xz_runs" -eq 0 ] || failed "unpacked $xz_runs times before telling the user" ;;
    lacking-library-seen-by-loader | damaged-archive)
        [ "$xz_runs" -eq 1 ] || failed "unpacked $xz_runs times, not once" ;;
    esac
    leftover=$(cat "$c/left" 2>/dev/null || true)
    case $left in
    nothing) [ -z "$leftover" ] || failed "left behind: $leftover" ;;
    kept)
        [ "$leftover" = "disc-browser-$which 700" ] || failed "left: '$leftover', not the kept copy alone (0700)"
        [ -f "$c/runtime/disc-browser-$which/.complete" ] || failed "the kept copy is not complete"
        ;;
    planted)
        [ "$leftover" = "disc-browser-$which 755" ] || failed "left: '$leftover', not what was planted alone"
        ;;
    stale)
        expected=$(printf '%s\n' "disc-browser-$which 700" "disc-browser.$$-*.live 700" "disc-browser.notalauncher 700")
        # shellcheck disable=SC2053
        [[ $(sort <<<"$leftover" | tr '\n' ' ') == $(sort <<<"$expected" | tr '\n' ' ') ]] ||
            failed "left: $leftover"
        ;;
    esac

    # How the stub was started.
    [ "$which" = stub ] || [ "$which" = stub-cut ] || continue
    runs=$(grep -c '^end$' "$c/stub.log" 2>/dev/null || true)
    [ "${runs:-0}" -gt 0 ] || { failed "the program did not run"; continue; }
    first_run=$(sed '/^end$/q' "$c/stub.log" 2>/dev/null)
    field() { sed -n "s/^$1 //p" <<<"$first_run" | head -n 1; }
    env_value() { sed -n "s/^env $1=//p" <<<"$first_run"; }
    has_env() { grep -q "^env $1=" <<<"$first_run"; }
    [ "$(field cwd)" = "$(cd "$case_disc" && pwd -P)" ] || failed "ran in $(field cwd), not the disc's root"
    [[ $(field image) == */ld-linux-x86-64.so.2 ]] || failed "not started through the loader: $(field image)"
    [ "$(field library)" = bundled ] || failed "loaded the $(field library) copy of its library"
    # SIGINT (2) and SIGQUIT (3) as usual: not ignored.
    ignored=$(field ignored)
    (((0x$ignored & 0x6) == 0)) || failed "started with SIGINT or SIGQUIT ignored ($ignored)"
    program=$(field program)
    [ "$(field folder-mode)" = 700 ] || failed "ran from a folder of mode $(field folder-mode), not 700"
    ran_from=$left
    [ "$name" != bus-error ] || ran_from=kept
    case $ran_from in
    kept | stale)
        [ "$program" = "$c/runtime/disc-browser-$which/autorun" ] || failed "ran $program"
        has_env DISC_LAUNCHER_PID && failed "the kept copy's run was given DISC_LAUNCHER_PID"
        ;;
    *)
        [[ $program == "$c"/tmp/disc-browser.*/autorun ]] || failed "ran $program, not a folder of its own"
        [ "$(env_value DISC_LAUNCHER_PID)" = "$(field parent)" ] ||
            failed "DISC_LAUNCHER_PID '$(env_value DISC_LAUNCHER_PID)' is not its launcher $(field parent)"
        ;;
    esac
    case $name in
    kept-and-reused)
        # Once kept, the copy runs without unpacking: a second start with no xz at all.
        settings+=(PATH="$c/bin-no-xz:$work/no-xz")
        mkdir "$c/bin-no-xz"
        launch || failed "the second start ended with status $?: $(cat "$c/err")"
        [ "$(grep -c '^end$' "$c/stub.log")" -eq 2 ] || failed "the second start did not run the program"
        [ "$xz_runs" -eq 1 ] || failed "unpacked $xz_runs times"
        ;;
    users-environment)
        for setting in $environment; do
            variable=${setting%%=*}
            case $variable in DISPLAY | IFS) continue ;; esac # the shell sets IFS itself
            value=${setting#*=}
            value=${value//DECOY/$c/decoy}
            value=${value//SOURCED/$c/sourced.sh}
            value=${value//USER_LIB/$work/user-lib}
            [ "$(env_value "$variable")" = "$value" ] ||
                failed "$variable reached the program as '$(env_value "$variable")', not '$value'"
        done
        [ ! -e "$c/sourced" ] || failed "a start-up file named by ENV or BASH_ENV was read"
        ;;
    twice-at-once)
        [ "$runs" -eq 2 ] || failed "$runs of two starts ran the program"
        ;;
    kept-copy-emptied)
        # Damaged later (its program emptied): the next start says so, makes the copy again
        # from the disc and runs it.
        : >"$c/runtime/disc-browser-$which/autorun"
        status=0
        launch || status=$?
        [ "$status" = 0 ] || failed "after the copy was emptied: status $status; it said: $(cat "$c/err")"
        [ "$(cat "$c/err")" = "Disc browser: The copy of the disc's program kept in $c/runtime/disc-browser-$which was damaged; it is made again from the disc." ] ||
            failed "after the copy was emptied it said: $(cat "$c/err")"
        [ "$(grep -c '^end$' "$c/stub.log")" -eq 2 ] || failed "the copy made again did not run"
        [ "$(sed -n 's/^program //p' "$c/stub.log" | tail -n 1)" = "$c/runtime/disc-browser-$which/autorun" ] ||
            failed "the second start did not run the kept copy"
        [ "$(wc -l <"$c/xz-runs")" -eq 2 ] || failed "the copy was not unpacked again"
        [ "$(cat "$c/left")" = "disc-browser-$which 700" ] || failed "left: $(cat "$c/left")"
        ;;
    kept-copy-then-data-cut)
        # ICU's data on the disc cut short while a copy is kept: a damaged disc, said before
        # the program reads past the data's end.
        for data in "$case_disc"/.linux/lib/libicudata.so.*; do
            head -c 1000000 "$data" >"$data.part"
            rm "$data"
            mv "$data.part" "$data"
        done
        status=0
        launch || status=$?
        [ "$status" = 1 ] || failed "with the data cut: status $status, not 1"
        [[ $(cat "$c/err") == *"its file $(cd "$case_disc" && pwd -P)/.linux/lib/libicudata.so.72 is damaged."* ]] ||
            failed "with the data cut it said: $(cat "$c/err")"
        [ "$(grep -c '^end$' "$c/stub.log")" -eq 1 ] || failed "the program ran with the data cut"
        ;;
    esac
done
[ "$fail" -eq 0 ] && echo "every case: the user told plainly, the right status, nothing left but the kept copy"
exit "$fail"
