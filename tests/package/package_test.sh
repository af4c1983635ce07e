#!/bin/bash
# The Debian package: built with cpack into a scratch folder, checked for
# its fields and files, unpacked with dpkg-deb -x (nothing on the machine is
# installed), and its volres run in a real terminal from an unrelated folder
# shows the introduction from the packaged screens.
if ! command -v dpkg-deb >/dev/null; then
  echo "SKIP: dpkg-deb is not installed, so the Debian package cannot be checked"
  exit 77
fi
source "$(dirname "$0")/../e2e/lib.sh"
e2e_setup "$1"
for tool in dpkg-shlibdeps:dpkg-dev file:file; do
  command -v "${tool%%:*}" >/dev/null ||
    fail "${tool%%:*} is not installed (Debian: ${tool#*:}): the package's dependencies cannot be computed"
done

cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$E2E_DIR/cpack.log")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb="$E2E_DIR/package/lytes_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$E2E_DIR/package")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lytes ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project version $version"
[ -n "$(field Maintainer)" ] && [ -n "$(field Section)" ] && [ -n "$(field Description)" ] ||
  fail "a field is empty: $(dpkg-deb -f "$deb")"
for library in libc6 libncurses6 libstdc++6; do
  field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done
# The description names every program of the list.
for program in $PROGRAMS; do
  field Description | grep -qw -- "$program" || fail "the description does not name $program: $(field Description)"
done
pass "package fields"

dpkg-deb -c "$deb" | awk '{ print $NF }' >"$E2E_DIR/contents"
# Every program of the list, with its manual page, and nothing else in bin/.
for program in $PROGRAMS; do
  for file in "./usr/bin/$program" "./usr/share/man/man1/$program.1.gz"; do
    grep -qx -- "$file" "$E2E_DIR/contents" || fail "the package lacks $file"
  done
done
for file in ./usr/share/man/man7/lytes.7.gz ./usr/share/doc/lytes/copyright ./usr/share/doc/lytes/SOURCES; do
  grep -qx -- "$file" "$E2E_DIR/contents" || fail "the package lacks $file"
done
[ "$(sed -n 's|^\./usr/bin/\(.\)|\1|p' "$E2E_DIR/contents" | sort)" = "$(printf '%s\n' $PROGRAMS | sort)" ] ||
  fail "bin/ holds $(sed -n 's|^\./usr/bin/||p' "$E2E_DIR/contents" | xargs), the list $(echo $PROGRAMS)"
for screen in "$BUILD_DIR"/share/lytes/screens/*; do
  grep -qx -- "./usr/share/lytes/screens/$(basename "$screen")" "$E2E_DIR/contents" ||
    fail "the package lacks the screen $(basename "$screen")"
done
pass "package contents"

ROOT="$E2E_DIR/root"
dpkg-deb -x "$deb" "$ROOT"
[ "$("$ROOT/usr/bin/volres" --version </dev/null)" = "volres (lytes) $version" ] || fail "unpacked volres --version"
mkdir "$E2E_DIR/elsewhere"
run_in_pane "cd $E2E_DIR/elsewhere && $ROOT/usr/bin/volres"
wait_for "Press any key to continue."
first_line=$(sed -n '1{s/\r$//;s/ *$//;p}' "$ROOT/usr/share/lytes/screens/VOLINTRO.SCR")
capture | grep -qF -- "$first_line" || fail "the introduction screen is not shown (expected «$first_line»)"
pid=$(pane_process "$ROOT/usr/bin/volres")
send Space
wait_for "Enter the patient's height in inches and press RETURN:"
kill -TERM "$pid"
wait_for_exit
expect_terminal_restored
pass "the unpacked volres runs from another folder on the packaged screens"
