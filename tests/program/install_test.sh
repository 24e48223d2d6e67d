#!/usr/bin/env bash
# The program installed as a desktop program, into a prefix of the test's own with a space and an ñ in
# it, under root's umask 077: exactly one desktop entry, which desktop-file-validate accepts, whose Exec
# and Icon name what was installed, the form's icon at 16 and 32 pixels and scalable, and the installed
# program, not stripped unless asked, started as the entry says under a private X server, through its
# three boxes to its window (its pictures travel inside it), with the entry's name as its window class,
# and the system's Qt though a library of the same name lies beside it; every folder made readable by
# all. Prefixes the desktop's launchers could not start are refused before anything is made; an install
# that stops on the way leaves no entry; an absolute bin folder is named as it stands; a packager's
# build staged with DESTDIR names the prefix alone and keeps the packager's library path; and
# scripts/install.sh, as root where the temporary folder is mounted noexec, installs the program
# stripped and leaves nothing in the clone.
# usage: install_test.sh BUILD_DIR
set -u
build=$1
sources=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

fail() { echo "FAIL: $*"; exit 1; }

scratch=$(mktemp -d)
prefix="$scratch/a prefix ñ"
xvfb=""
program_pid=""
cleanup() { kill $program_pid $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"; }
trap cleanup EXIT

log=$(umask 077 && cmake --install "$build" --prefix "$prefix" 2>&1) || fail "cmake --install: $log"

files=$(find "$prefix" -type f | sort)
[ "$(wc -l <<<"$files")" -eq 5 ] || fail "not the five files: $files"
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry: ${entries[*]}"
entry=${entries[0]}
name=$(basename "$entry" .desktop)
verdict=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $verdict"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Name)" = "Cambio de vesmol" ] || fail "Name is '$(value Name)'"
[[ ";$(value Categories)" == *";Education;"* ]] || fail "Categories are '$(value Categories)'"
eval "started=($(value Exec))"
[ "${started[*]}" = "$prefix/bin/vesmol" ] || fail "Exec is '$(value Exec)', not the installed program"

icons="$prefix/share/icons/hicolor"
icon=$(value Icon)
for side in 16 32; do
    found=$(identify -format '%m %wx%h' "$icons/${side}x$side/apps/$icon.png" 2>&1)
    [ "$found" = "PNG ${side}x$side" ] || fail "the ${side}px icon $icon.png is '$found'"
done
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"

installed="$prefix/bin/vesmol"
readelf -S --wide "$installed" | grep -q '\.symtab' || fail "the installed program is stripped, unasked"
# Whatever the umask, what others' menus read: the folders and the program rwxr-xr-x, the rest rw-r--r--.
modes=$(find "$prefix" \( -type d -o -path "$installed" \) ! -perm 755 -printf '%m %p\n'
    find "$prefix" -type f ! -path "$installed" ! -perm 644 -printf '%m %p\n')
[ -z "$modes" ] || fail "not readable by all: $modes"
installed_modes=$(cd "$prefix" && find . -printf '%m %p\n' | sort)

# Refused as given, with a line naming what is wrong, before any folder is made.
mkdir "$scratch/refused"
refusals=(
    '\' 'a backslash (\)'
    '%' 'a percent sign (%)'
    '"' 'a double quote (")'
    '`' 'a backquote (`)'
    '$' 'a dollar sign ($)'
    $'\n' 'a line break'
    $'\t' 'a tab'
    $'\e' 'a control character'
    $'\x7f' 'a control character'
    $'\xf1' 'bytes that are not UTF-8'
)
for ((i = 0; i < ${#refusals[@]}; i += 2)); do
    character=${refusals[i]} named=${refusals[i + 1]}
    log=$(cmake --install "$build" --prefix "$scratch/refused/a${character}b" 2>&1) && fail "a prefix with $named was taken"
    grep -a 'cannot install to' <<<"$log" | grep -aqF "$named" || fail "the refusal of a prefix with $named does not name it: $log"
    [ -z "$(ls -A "$scratch/refused")" ] || fail "the refused prefix with $named made $(ls -A "$scratch/refused")"
done

# An install that stops on the way, at the program or at the icons, leaves no entry for a program that
# is not there.
mkdir -p "$scratch/stopped/file named bin"
: >"$scratch/stopped/file named bin/bin"
long="$scratch/stopped/long"
# Long enough that the icons' paths pass the system's limit while the program's does not.
while [ $((${#long} + 201)) -lt 4060 ]; do long+=/$(printf '%0200d' 0); done
long+=/$(printf "%0$((4060 - ${#long} - 1))d" 0)
for stopped in "$scratch/stopped/file named bin" "$long"; do
    log=$(cmake --install "$build" --prefix "$stopped" 2>&1) && fail "an install to ${stopped:0:80}... went through"
    [ ! -e "$stopped/share/applications/$name.desktop" ] || fail "a stopped install left its entry: ${log:0:2000}"
done

# Staged as packagers build: not stripped, so that their tools keep the debugging symbols apart; their
# library path kept; the files under DESTDIR, the entry naming the prefix alone. An absolute bin folder
# stands as it is, not below the prefix.
packaged="$scratch/packaged"
log=$({ cmake -S "$sources" -B "$packaged" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_RPATH=/opt/qt6/lib && cmake --build "$packaged"; } 2>&1) \
    || fail "a packager's build: $log"
stage="$scratch/stage"
log=$(DESTDIR=$stage cmake --install "$packaged" 2>&1) || fail "cmake --install with DESTDIR: $log"
[ -x "$stage/usr/bin/vesmol" ] || fail "DESTDIR: no $stage/usr/bin/vesmol"
readelf -S --wide "$stage/usr/bin/vesmol" | grep -q '\.symtab' || fail "DESTDIR: the program is stripped, unasked"
runpath=$(readelf -d "$stage/usr/bin/vesmol" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[ "$runpath" = /opt/qt6/lib ] || fail "DESTDIR: the packager's library path /opt/qt6/lib is '$runpath'"
grep -qx 'Exec=/usr/bin/vesmol' "$stage/usr/share/applications/$name.desktop" \
    || fail "DESTDIR: $(grep Exec= "$stage/usr/share/applications/$name.desktop")"
DESTDIR=$stage cmake -D template="$sources/install/vesmol.desktop.in" -D entry_file="$scratch/opt.desktop" \
    -D entry="$name" -D program=/opt/vesmol/bin/vesmol -D CMAKE_INSTALL_PREFIX=/usr \
    -P "$sources/install/write_desktop_entry.cmake" || fail "no entry for an absolute bin folder"
grep -qx 'Exec=/opt/vesmol/bin/vesmol' "$scratch/opt.desktop" || fail "absolute bin folder: $(grep Exec= "$scratch/opt.desktop")"

# scripts/install.sh as root with a hardened /tmp: mounted noexec, umask 077. In a mount namespace of
# its own, on an empty /usr/local of its own (as a user, root of a user namespace too): the same files
# with the same modes as above, the program stripped, nothing left in the clone.
unshare=(unshare --mount)
[ "$(id -u)" -eq 0 ] || unshare+=(--map-root-user)
"${unshare[@]}" true 2>/dev/null || fail "this machine gives no mount namespace ($("${unshare[@]}" true 2>&1)): cannot try scripts/install.sh on a noexec /tmp"
clone_before=$(ls -A "$sources")
log=$("${unshare[@]}" bash -c '
    set -e
    mkdir "$1/noexec" && mount -t tmpfs -o noexec tmpfs "$1/noexec"
    mount -t tmpfs -o mode=755 tmpfs /usr/local
    umask 077
    TMPDIR=$1/noexec "$2/scripts/install.sh"
    cd /usr/local && find . -printf "%m %p\n" | sort >"$1/by install.sh"
    readelf -S --wide bin/vesmol >"$1/sections"
' install_sh "$scratch" "$sources" 2>&1) || fail "scripts/install.sh: $log"
diff <(echo "$installed_modes") "$scratch/by install.sh" || fail "scripts/install.sh installed other files or modes"
! grep -qE '\.debug_|\.symtab' "$scratch/sections" || fail "scripts/install.sh: the program is not stripped"
[ "$(ls -A "$sources")" = "$clone_before" ] \
    || fail "scripts/install.sh left in the clone: $(diff <(echo "$clone_before") <(ls -A "$sources"))"

# A library of the system's name beside the installed program, where a program with its own library
# path would take it instead of the system's.
mkdir -p "$prefix/lib"
: >"$prefix/lib/libQt6Svg.so.6"

source "$(dirname "${BASH_SOURCE[0]}")/private_x.sh"
start_private_x
"${started[@]}" >/dev/null 2>&1 &
program_pid=$!

window=$(pass_start_boxes) || fail "the installed program did not show its window"
sleep 0.5
kill -0 $program_pid 2>/dev/null || fail "the installed program ended"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
[ "$class" = "$name" ] && [ "$(value StartupWMClass)" = "$name" ] \
    || fail "window class '$class', StartupWMClass '$(value StartupWMClass)', entry $name.desktop"
echo "ok: $name.desktop, icons at 16, 32 and scalable, all readable by all; the installed program of window" \
    "class $class and with the system's Qt; bad prefixes refused, a stopped install with no entry; DESTDIR," \
    "the packager's library path and an absolute bin folder kept; install.sh stripped, noexec /tmp"
