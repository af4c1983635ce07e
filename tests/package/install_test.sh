#!/bin/bash
# Installed to a prefix, the programs run from any folder: they find their
# screens and each other beside their own bin/ folder, before any program of
# the same name on PATH.
source "$(dirname "$0")/../e2e/lib.sh"
e2e_setup "$1"

PREFIX="$E2E_DIR/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >/dev/null || fail "install failed"
for program in $PROGRAMS; do
  [ -x "$PREFIX/bin/$program" ] || fail "$program not installed"
done
# Every screen text file of screens/, and nothing else.
screens=$(cd "$(dirname "$0")/../../screens" && ls)
[ "$(ls "$PREFIX/share/lytes/screens")" = "$screens" ] ||
  fail "installed screens: $(ls "$PREFIX/share/lytes/screens" | xargs); in screens/: $(echo $screens)"

# From the root folder, with nothing of the package on PATH but a stand-in
# volres before it: the menu starts the volres beside it, which shows its
# introduction from the installed screens.
write_stand_in volres
run_in_pane "cd / && $PREFIX/bin/orla"
wait_for "Press the key of your choice:"
pid=$(pane_process "$PREFIX/bin/orla")
send 1
wait_for "Press any key to continue."
send x
wait_for "To determine the estimated blood volume, enter the following :"
capture | grep -q "STAND-IN" && fail "the volres on PATH was started"
kill -TERM "$pid"   # volres runs in the menu's place

wait_for_exit
expect_terminal_restored
pass "installed programs run from any folder"
