#!/bin/sh
# Installs the build into a temporary prefix and checks what a desktop and a
# package manager get from it: the layout, the menu entry, the AppStream
# description, the scene file type, the icon and the manual pages.
# usage: check-install.sh BUILD_DIR SOURCE_DIR
set -eu
build=$1
source=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/orbivista-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}
# A validator's complaints count as failures, hints included.
quiet_or_fail() {
  what=$1
  shift
  if ! output=$("$@" 2>&1) || [ -n "$output" ]; then
    fail "$what: $output"
  fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null
id=com.tarnwellstudios.Orbivista
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/$id.svg
mime=$prefix/share/mime/packages/$id.xml

for program in orbivista orbivista-sim; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
for file in "$desktop" "$metainfo" "$icon" "$mime" "$prefix"/share/man/man1/orbivista.1 \
  "$prefix"/share/man/man1/orbivista-sim.1; do
  [ -f "$file" ] || fail "${file#"$prefix"/} is not installed"
done

# The program looks for its sample scenes at <bin>/../share/orbivista/scenes.
for scene in "$source"/scenes/*.ovs; do
  cmp -s "$scene" "$prefix/share/orbivista/scenes/${scene##*/}" || fail "scene ${scene##*/} is not installed"
done
for scene in "$prefix"/share/orbivista/scenes/*.ovs; do
  "$prefix/bin/orbivista-sim" run "$scene" --steps 1 >/dev/null || fail "the installed orbivista-sim cannot run ${scene##*/}"
done

# The Python module, when the build has it: installed where Debian's python3
# keeps modules, and importable from there.
if ls "$build"/python/orbivista*.so >/dev/null 2>&1; then
  modules=$prefix/lib/python3/dist-packages
  ls "$modules"/orbivista*.so >/dev/null 2>&1 || fail "the Python module is not installed in lib/python3/dist-packages"
  PYTHONPATH=$modules /usr/bin/python3 -c "import orbivista, sys; orbivista.Scene.load(sys.argv[1]).step(1)" \
    "$source/scenes/solar-system.ovs" || fail "the installed Python module cannot run a scene"
fi

quiet_or_fail "desktop-file-validate" desktop-file-validate "$desktop"
grep -qx "Exec=orbivista %f" "$desktop" || fail "the menu entry does not start bin/orbivista with the file"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not name the installed icon"
grep -qx "MimeType=text/x-orbivista-scene;" "$desktop" || fail "the menu entry does not open scene files"

if ! output=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
  fail "appstreamcli validate: $output"
fi
if ! output=$(appstreamcli validate-tree --no-net "$prefix" 2>&1); then
  fail "appstreamcli validate-tree: $output"
fi
version=$("$prefix/bin/orbivista-sim" --version | sed 's/.* //')
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream releases do not list version $version"

quiet_or_fail "icon is no well-formed SVG" xmllint --noout "$icon"
grep -q "<svg" "$icon" || fail "the icon is no SVG"

# The install refreshes the caches through which a file manager finds the
# type of a .ovs file and the program that opens it.
quiet_or_fail "scene type is no well-formed XML" xmllint --noout "$mime"
grep -qx "50:text/x-orbivista-scene:\*\.ovs" "$prefix/share/mime/globs2" 2>/dev/null ||
  fail "*.ovs files are not recognised as text/x-orbivista-scene"
grep -qx "text/x-orbivista-scene=$id.desktop;" "$prefix/share/applications/mimeinfo.cache" 2>/dev/null ||
  fail "the menu entry is not registered for opening scenes"

# The manual pages: clean roff, every option of --help in them, and the
# forms of the synopsis. Help and version need no display.
check_man_page() {
  program=$1
  shift
  man=$prefix/share/man/man1/$program.1
  quiet_or_fail "the manual page of $program has roff warnings" groff -man -ww -z "$man"
  page=$(groff -man -Tascii -P-c -P-b -P-u "$man" 2>/dev/null)
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --help) || fail "$program --help failed"
  [ -n "$help" ] || fail "$program --help printed nothing"
  for option in $(printf '%s\n' "$help" | grep -o -- '--[a-z-]*' | sort -u); do
    case $page in
    *"$option"*) ;;
    *) fail "the manual page of $program does not mention $option" ;;
    esac
  done
  for form in "$@"; do
    case $page in
    *"$form"*) ;;
    *) fail "the manual page of $program has no synopsis $form" ;;
    esac
  done
}
check_man_page orbivista-sim "orbivista-sim convert IN.ovs OUT.ovs" "orbivista-sim run IN.ovs --steps N"
check_man_page orbivista "orbivista [options] [scene.ovs]" "orbivista --render SCENE --frames N --output DIR"

if [ "$failures" -gt 0 ]; then
  echo "$failures install checks failed" >&2
  exit 1
fi
echo "install tree in a temporary prefix: all checks passed"
