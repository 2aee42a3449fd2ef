#!/usr/bin/env bash
# Makes a disc folder that runs on a Linux desktop without Qt: the source disc's DB/ and
# Data/, the launcher (autorun, autorun.sh) at the root, and the program folder .linux/.
# The program (the Release executable, the libraries a desktop may lack, the X11 platform
# plugin, qt.conf and the window's font) is one xz archive there, .linux/program.tar.xz: a
# CD reads it whole in a few seconds, where running the libraries in place reads most of
# them a read-ahead at a time, with a seek for each. The launcher unpacks it into memory.
# ICU's data, large and read only in small parts, stays beside it as a plain library
# (.linux/lib/), rebuilt without any code so that it maps from a noexec mount too; the
# launcher links it into the unpacked folder. Library search paths are relative ($ORIGIN).
# Usage: scripts/make-disc.sh SOURCE_DISC OUT_DIR
#   PROGRAM  the executable (default: build/qt/autorun)
#   DISC_NAME  the name desktops show for the disc (default: the source folder's name)
#   WINDOWS_PROGRAM  the Windows program, added as autorun.exe with an autorun.inf (default:
#              build-windows/autorun.exe where it exists; set and empty: none)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kit=$root/disc-kit

if [ $# -ne 2 ]; then
    echo "usage: $0 SOURCE_DISC OUT_DIR" >&2
    exit 2
fi
source_disc=$1
out=$2
program=${PROGRAM:-$root/build/qt/autorun}

for tool in patchelf objdump ldd qtpaths6 nm readelf xz tar "${CC:-cc}"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -d "$source_disc/DB" ] && [ -d "$source_disc/Data" ] ||
    { echo "$source_disc: not a disc (no DB/ and Data/)" >&2; exit 1; }
disc_name=${DISC_NAME:-$(basename "$(cd "$source_disc" && pwd)")}
# The copy replaces OUT_DIR's DB/ and Data/: never the source's own.
source_real=$(realpath "$source_disc")
out_real=$(realpath -m "$out")
case $out_real/ in
"$source_real"/*) echo "$out: inside the source disc; choose another folder" >&2; exit 1 ;;
esac
[ -x "$program" ] || { echo "$program: no program; build the Release tree first" >&2; exit 1; }

plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
xcb_plugin=$plugins/platforms/libqxcb.so
[ -f "$xcb_plugin" ] || { echo "$xcb_plugin is missing" >&2; exit 1; }
font_dir=/usr/share/fonts/truetype/liberation2
fonts=("$font_dir/LiberationSans-Regular.ttf" "$font_dir/LiberationSans-Bold.ttf")
for f in "${fonts[@]}"; do
    [ -f "$f" ] || { echo "$f is missing (fonts-liberation2)" >&2; exit 1; }
done

# What every desktop has and must be its own, to match its drivers, X server and C library:
# left out of the folder and not followed further.
system_library='^(ld-linux.*|linux-vdso.*|libc|libm|libdl|libpthread|librt|libresolv|libutil|'
system_library+='libstdc\+\+|libgcc_s|libGL.*|libEGL|libOpenGL|libGLX.*|libGLdispatch|libdrm|'
system_library+='libX11|libX11-xcb|libxcb|libXau|libXdmcp|libXext|libSM|libICE|libfontconfig|'
system_library+='libfreetype|libharfbuzz|libgraphite2|libbrotli.*|libglib-2\.0|libgthread-2\.0|'
system_library+='libz|libdbus-1|libsystemd|libexpat|libuuid|libbsd|libmd|libpcre2-8|libcap|'
system_library+='libgcrypt|libgpg-error|liblzma|liblz4)\.so(\..*)?$'

disc_folder=$out/.linux
mkdir -p "$out"
rm -rf "$disc_folder" "$out/DB" "$out/Data"
mkdir -p "$disc_folder/lib"
cp -R "$source_disc/DB" "$source_disc/Data" "$out/"
# The program folder is put together here, then archived.
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
folder=$staging/program
mkdir -p "$folder/lib" "$folder/plugins/platforms" "$folder/fonts"

install -m 755 "$program" "$folder/autorun"
strip --strip-unneeded "$folder/autorun"
install -m 644 "$xcb_plugin" "$folder/plugins/platforms/"

# Where this machine finds each library the two roots need, by name.
declare -A found
while read -r name path; do
    found[$name]=$path
done < <(ldd "$program" "$xcb_plugin" | awk '$2 == "=>" && $3 ~ /^\// {print $1, $3}')

# The libraries they need, followed through everything that is bundled; those the system must
# have are noted for the launcher, which looks for them before it unpacks anything.
declare -A bundled system_needed
queue=("$folder/autorun" "$folder/plugins/platforms/libqxcb.so")
while ((${#queue[@]})); do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for name in $(patchelf --print-needed "$file"); do
        [[ $name =~ $system_library ]] && { system_needed[$name]=1; continue; }
        [ -n "${bundled[$name]:-}" ] && continue
        path=${found[$name]:-}
        [ -n "$path" ] || { echo "$file needs $name, which this machine lacks" >&2; exit 1; }
        install -m 644 "$(readlink -f "$path")" "$folder/lib/$name"
        bundled[$name]=1
        queue+=("$folder/lib/$name")
    done
done

patchelf --set-rpath '$ORIGIN/lib' "$folder/autorun"
patchelf --set-rpath '$ORIGIN/../../lib' "$folder/plugins/platforms/libqxcb.so"
for lib in "$folder"/lib/*.so*; do
    patchelf --set-rpath '$ORIGIN' "$lib"
done

cat >"$folder/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = plugins
CONF
install -m 644 "${fonts[@]}" "$folder/fonts/"
install -m 644 /usr/share/doc/fonts-liberation2/copyright "$folder/fonts/LICENSE"
install -m 644 "$kit/disc-icon.png" "$disc_folder/disc-icon.png"

# The newest C library and C++ runtime symbol versions anything in the folder asks for: the
# oldest system it runs on. The launcher checks them before it starts the program.
newest_version() { # prefix (GLIBC_ or GLIBCXX_)
    find "$folder" -type f \( -name '*.so*' -o -name autorun \) -exec objdump -T {} + 2>/dev/null |
        grep -o "$1[0-9][0-9.]*" | sed "s/^$1//" | sort -t. -k1,1n -k2,2n -k3,3n | tail -n 1
}
needs_glibc=$(newest_version GLIBC_)
needs_glibcxx=GLIBCXX_$(newest_version GLIBCXX_)
# Named for the user by its compiler: GLIBCXX_3.4.28 came with GCC 10, each GCC since adds one.
needs_gcc=$((${needs_glibcxx##*.} - 18))

# ICU's data: its one symbol (the data block) copied into a library of data alone. The
# distribution's has a few bytes of start-up code, and code cannot be mapped from a noexec
# mount; the data cannot come into the archive either (31 MB, of which a start reads 0.1).
for data_library in "$folder"/lib/libicudata.so.*; do
    [ -f "$data_library" ] || continue
    name=${data_library##*/}
    read -r address size symbol < <(nm -D --defined-only -S "$data_library" |
        awk '$4 ~ /^icudt[0-9]+_dat$/ {print $1, $2, $4}')
    read -r section_address section_offset < <(readelf -SW "$data_library" |
        sed 's/^ *\[ *[0-9]*\]//' | awk '$1 == ".rodata" {print $3, $4}')
    [ -n "${symbol:-}" ] && [ -n "${section_offset:-}" ] ||
        { echo "$data_library: no ICU data block found" >&2; exit 1; }
    offset=$((0x$address - 0x$section_address + 0x$section_offset))
    dd if="$data_library" of="$staging/data.bin" iflag=skip_bytes,count_bytes \
        skip="$offset" count=$((0x$size)) status=none
    cat >"$staging/data.S" <<ASM
	.section .rodata
	.globl $symbol
	.type $symbol, @object
	.balign 16
$symbol:
	.incbin "$staging/data.bin"
	.size $symbol, . - $symbol
	.section .note.GNU-stack,"",@progbits
ASM
    "${CC:-cc}" -shared -nostdlib -Wl,-soname,"$name" -Wl,-z,noexecstack \
        -Wl,--enable-new-dtags,-rpath,'$ORIGIN' -o "$disc_folder/lib/$name" "$staging/data.S"
    chmod 644 "$disc_folder/lib/$name"
    rm "$data_library" "$staging/data.bin"
done

# Everything else in one archive. The x86 filter before LZMA2 makes it about 5 % smaller. The
# folder's own entry is left out: unpacking it would give the launcher's private folder its mode.
mapfile -t entries < <(cd "$folder" && ls -A)
tar -C "$folder" --sort=name --owner=0 --group=0 --numeric-owner -cf - "${entries[@]}" |
    xz --x86 --lzma2=preset=9 -T1 >"$disc_folder/program.tar.xz"
chmod 644 "$disc_folder/program.tar.xz"

# What the launcher is told: the program's content id (the copy kept for a session is known by
# it), the room it needs unpacked (with a tenth to spare, in steps of 5 MB), the files it reads
# from the disc and the system's libraries it needs.
program_id=$(cat "$disc_folder/program.tar.xz" "$disc_folder"/lib/* | sha256sum | cut -c1-16)
needs_room_mb=$((($(du -sk "$folder" | cut -f1) * 11 / 10 / 1024 / 5 + 1) * 5))
# The files the program reads from the disc itself, with their sizes: the launcher tells a
# disc on which one is cut short as a damaged one.
disc_files=$(cd "$disc_folder" && find lib -type f -printf '%p:%s\n' | sort | tr '\n' ' ' | sed 's/ $//')
sed -e "s/@NEEDS_GLIBC@/$needs_glibc/" -e "s/@NEEDS_GLIBCXX@/$needs_glibcxx/" \
    -e "s/@NEEDS_GCC@/$needs_gcc/" -e "s/@PROGRAM_ID@/$program_id/" \
    -e "s/@NEEDS_ROOM_MB@/$needs_room_mb/" -e "s|@DISC_FILES@|$disc_files|" \
    -e "s/@SYSTEM_LIBRARIES@/$(printf '%s\n' "${!system_needed[@]}" | sort | tr '\n' ' ' | sed 's/ $//')/" \
    "$kit/autorun" >"$out/autorun"
chmod 755 "$out/autorun"
cp -p "$out/autorun" "$out/autorun.sh"

cat >"$out/.xdg-volume-info" <<INFO
[Volume Info]
Name=$disc_name
IconFile=.linux/disc-icon.png
INFO

"$root/scripts/add-windows-program.sh" "$out" "$disc_name"

echo "$out: program folder $(du -sh "$disc_folder" | cut -f1) (unpacked $(du -sh "$folder" | cut -f1) and ICU's data), needs glibc $needs_glibc and $needs_glibcxx"
