#!/bin/bash
# A terminal type that cannot place the cursor, or one that is not known, is
# refused with one line on standard error, nothing sent to the terminal and
# status 1, by every program.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

for program in $PROGRAMS; do
  for type in dumb no-such-terminal; do
    case $type in
      dumb) expected="$program: the terminal type 'dumb' cannot place the cursor" ;;
      *) expected="$program: the terminal type '$type' is not known" ;;
    esac
    # The markers around the run show what it sent to the terminal.
    run_in_pane "printf '[[start]]'; TERM=$type $BIN/$program 2>$E2E_DIR/err; status=\$?; printf '[[end]]'; exit \$status"
    wait_for_exit
    expect_status 1
    [ "$(cat "$E2E_DIR/err")" = "$expected" ] || fail "$program with TERM=$type reported «$(cat "$E2E_DIR/err")»"
    for _ in $(seq $HANG_GUARD_POLLS); do grep -qF '[[end]]' "$E2E_DIR/pane.log" && break; sleep 0.05; done
    sent=$(tr -d '\n' <"$E2E_DIR/pane.log" | sed 's/.*\[\[start\]\]\(.*\)\[\[end\]\].*/\1/')
    [ -z "$sent" ] || fail "$program with TERM=$type sent «$(printf '%s' "$sent" | od -c | head -3)»"
    : >"$E2E_DIR/pane.log"
    expect_terminal_restored
    pass "$program refuses TERM=$type"
  done
done
