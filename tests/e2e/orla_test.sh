#!/bin/bash
# The menu in a real terminal: it shows its choices and whether a record is
# kept, refuses a key with the bell, starts a program by its exact name, and
# quits leaving the terminal as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

run_in_pane "$BIN/orla"
wait_for "Press the key of your choice:"
expect_row 8 "         <1>  Volume resuscitation"
# A key for each program of the list but the menu, and no more.
offered=$(($(echo $PROGRAMS | wc -w) - 1))
for key in $(seq "$offered"); do
  capture | grep -q "^         <$key>  [^ ]" || fail "no entry <$key> for the $offered programs of the list"
done
! capture | grep -q "<$((offered + 1))>" || fail "an entry <$((offered + 1))> for the $offered programs of the list"
[ "$(row 1 | grep -c 'Fluid and Electrolyte Disorders')" = 1 ] || fail "no title bar"
expect_row 23 "    No record is kept (see --record)."

bells=$(bell_count)
send x
for _ in $(seq $HANG_GUARD_POLLS); do [ "$(bell_count)" -gt "$bells" ] && break; sleep 0.05; done
[ "$(bell_count)" -gt "$bells" ] || fail "no bell for a refused key"

send q
wait_for_exit
expect_status 0
expect_terminal_restored
pass "menu shows, refuses a key, quits"

# Escape sequences the terminal database does not know are dropped whole:
# none of them quits the menu or rings the bell. A lone Escape then quits at
# once, like "q".
run_in_pane "$BIN/orla"
wait_for "Press the key of your choice:"
bells=$(bell_count)
send -H 1b 5b 41                        # ESC [ A: up in normal cursor mode
send -H 1b 5b 39 39 7e                  # ESC [ 99 ~
send -H 1b 5b 3c 30 3b 31 30 3b 35 4d   # ESC [ < 0 ; 10 ; 5 M: a mouse report
send -H 1b 5b 4d 20 21 21               # ESC [ M: an X10 mouse report
send -H 1b 4f 7a                        # ESC O z
send_text $'\e]11;rgb:0000/0000/0000\e\\'  # OSC: a colour report, to ST
send_text $'\e]2;PWNED\a'                # OSC: a title, to BEL
send_text $'\eP1$r0m\e\\'                # DCS: a status report
send_text $'\e_x\e\\'                    # APC
send_text $'\e^x\e\\'                    # PM
send_text $'\eXx\e\\'                    # SOS
send_text $'\ex'                         # Alt+x
sleep 0.5
[ -f "$E2E_DIR/status" ] && fail "the menu ended on an escape sequence"
[ "$(bell_count)" = "$bells" ] || fail "an escape sequence rang the bell"
expect_row 8 "         <1>  Volume resuscitation"
[ "$(pane_format '#{pane_title}')" != PWNED ] || fail "a control string reached the terminal"
pass "unknown escape sequences are dropped"
send Escape
wait_for_exit 1
expect_status 0
expect_terminal_restored
pass "Escape quits"

# "1" starts volres by name from the menu's own folder, here a stand-in.
make_stand_in volres
run_in_pane "$BIN/orla"
wait_for "Press the key of your choice:"
send 1
wait_for "STAND-IN volres STARTED"
wait_for_exit
expect_status 0
expect_terminal_restored
pass "menu hands over to the program it starts"

# A program missing from the menu's own folder is looked for on PATH, in its
# absolute folders only: here orla stands alone, and a volres in the folder
# it is started from is not started through "." on PATH.
mkdir -p "$E2E_DIR/alone" "$E2E_DIR/here"
cp "$BUILD_DIR/bin/orla" "$E2E_DIR/alone/orla"
printf '#!/bin/sh\ntouch %s\n' "$E2E_DIR/here-started" >"$E2E_DIR/here/volres"
chmod +x "$E2E_DIR/here/volres"
run_in_pane "cd $E2E_DIR/here && PATH=.:$STAND_INS $E2E_DIR/alone/orla"
wait_for "Press the key of your choice:"
send 1
wait_for_exit
expect_status 127
expect_terminal_restored
wait_for "cannot start volres"
[ -e "$E2E_DIR/here-started" ] && fail "volres was started from the current folder"
pass "a program that cannot be found is reported, and the current folder is not searched"
# An executable whose name differs only in letter case is another program.
write_stand_in VolRes
run_in_pane "cd $E2E_DIR/here && PATH=$STAND_INS $E2E_DIR/alone/orla"
wait_for "Press the key of your choice:"
send 1
wait_for_exit
expect_status 127
wait_for "cannot start volres"
capture | grep -q "STAND-IN VolRes STARTED" && fail "VolRes was started for volres"
pass "a program is found by its exact name only"
rm "$STAND_INS/VolRes"
write_stand_in volres
run_in_pane "cd $E2E_DIR/here && PATH=$STAND_INS $E2E_DIR/alone/orla"
wait_for "Press the key of your choice:"
send 1
wait_for "STAND-IN volres STARTED"
wait_for_exit
expect_status 0
pass "a program missing from the own folder is found on PATH"

# The record's row names the file as the programs' messages name outside
# text: a control string in the name is shown, not sent, and a long name is
# cut with "..." at column 79.
hostile=$'r\e]2;PWNED\a.txt'
run_in_pane "$BIN/orla --record '$E2E_DIR/$hostile'"
wait_for "Press the key of your choice:"
expect_row 23 "    Record: $E2E_DIR/r\\e]2;PWNED?.txt"
[ "$(pane_format '#{pane_title}')" != PWNED ] || fail "the record's name reached the terminal"
send q
wait_for_exit
expect_status 0
long=$(printf 'record-%.0s' $(seq 20)).txt
run_in_pane "$BIN/orla --record $E2E_DIR/$long"
wait_for "Press the key of your choice:"
shown="    Record: $E2E_DIR/$long"
expect_row 23 "${shown:0:76}..."
send q
wait_for_exit
expect_status 0
pass "the record's row shows its name safely, cut to fit"

# The started program gets a clean process: same pid, no blocked signals,
# the ignored signals as they were at the menu's start, blocking input.
cat >"$BIN/hypok" <<PROBE
#!/bin/sh
exec awk '/^Sig(Blk|Ign)|^flags/ { print } FNR == 1 && FILENAME ~ /stat\$/ { print \$1 }' \
  /proc/self/status /proc/self/fdinfo/0 /proc/self/stat >$E2E_DIR/probe
PROBE
chmod +x "$BIN/hypok"
run_in_pane "$BIN/orla"
wait_for "Press the key of your choice:"
menu_pid=$(pane_process "$BIN/orla")
# (SIGXFSZ, bit 24, is ignored by the menu itself while it runs, and put back.)
menu_ignored=$(printf 'SigIgn:\t%016x' $((0x$(awk '/^SigIgn/ { print $2 }' "/proc/$menu_pid/status") & ~(1 << 24))))
send 2
wait_for_exit
expect_terminal_restored
grep -q '^SigBlk:	0000000000000000' "$E2E_DIR/probe" || fail "signals left blocked: $(cat "$E2E_DIR/probe")"
grep -qF "$menu_ignored" "$E2E_DIR/probe" || fail "ignored signals changed: $menu_ignored vs $(cat "$E2E_DIR/probe")"
flags=$(awk '/^flags/ { print $2 }' "$E2E_DIR/probe")
[ $((8#$flags & 04000)) -eq 0 ] || fail "standard input left non-blocking ($flags)"
[ "$(tail -1 "$E2E_DIR/probe")" = "$menu_pid" ] || fail "the program was not started in place of the menu"
pass "hand-over leaves a clean process"
