# Helpers for real-terminal tests: each test gets its own tmux server, a pane
# of 80x25 running a plain shell, and a scratch folder. Waits poll the pane
# (every 50 ms, up to a limit) instead of sleeping a fixed time. A wait that
# only guards against a hang gives up after 30 s, so that a busy machine
# does not fail a test; what a test asserts about time it checks itself.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_setup "$1"                 # the build folder; $PROGRAMS lists the package's programs
#   make_stand_in orla             # a stand-in in the programs' own folder (BIN a copy)
#   run_in_pane "$BIN/orla"        # runs it, recording stty -g before and after
#   wait_for "text" ; send 2 ; send Left ; row 12 ; expect_row 12 "text"
#   bell_count ; wait_for_exit ; expect_terminal_restored ; expect_status 0
set -u

# Polls of 50 ms in 30 s: the limit of a wait that only guards against a hang.
HANG_GUARD_POLLS=600

e2e_setup() {
  BUILD_DIR=$(cd "$1" && pwd)
  BIN="$BUILD_DIR/bin"
  PROGRAMS=$(cat "$BUILD_DIR/programs.txt") || { echo "FAIL: no list of programs in the build folder" >&2; exit 1; }
  E2E_DIR=$(mktemp -d)
  STAND_INS="$E2E_DIR/stand-ins"
  mkdir -p "$STAND_INS"
  SOCKET="lytes-e2e-$$"
  # The tmux server's socket in the scratch folder, removed with it.
  export TMUX_TMPDIR="$E2E_DIR"
  trap e2e_cleanup EXIT
  tmux -L "$SOCKET" -f /dev/null new-session -d -s e2e -x 80 -y 25 \
    "env -i HOME=$E2E_DIR PATH=$STAND_INS:/usr/bin:/bin TERM=xterm-256color bash --norc --noprofile"
  tmux -L "$SOCKET" set-option -g remain-on-exit on >/dev/null
  : >"$E2E_DIR/pane.log"
  tmux -L "$SOCKET" pipe-pane -t e2e -o "cat >>$E2E_DIR/pane.log"
  local size
  size=$(tmux -L "$SOCKET" display-message -p -t e2e '#{pane_width}x#{pane_height}')
  [ "$size" = "80x25" ] || fail "pane is $size, not 80x25"
  send_text "cd $E2E_DIR && PS1='$ '"
  send Enter
}

e2e_cleanup() {
  tmux -L "$SOCKET" kill-server 2>/dev/null
  sleep 0.1
  rm -rf "$E2E_DIR" 2>/dev/null || true
}

fail() {
  echo
  echo "FAIL: $*" >&2
  echo "--- pane ---" >&2
  capture >&2
  exit 1
}

capture() { tmux -L "$SOCKET" capture-pane -p -t e2e; }
row() { capture | sed -n "${1}p"; }
send() { tmux -L "$SOCKET" send-keys -t e2e "$@"; }
send_text() { tmux -L "$SOCKET" send-keys -t e2e -l "$1"; }
# Pastes a file's bytes into the pane at once, as a terminal paste does.
paste_file() {
  tmux -L "$SOCKET" load-buffer -b paste "$1"
  tmux -L "$SOCKET" paste-buffer -d -b paste -t e2e
}
pane_format() { tmux -L "$SOCKET" display-message -p -t e2e "$1"; }
# The newest process in this test's pane whose command line starts with $1.
# Only the pane's own session is searched: other tests run the same programs
# at the same time.
pane_process() { pgrep -n -s "$(pane_format '#{pane_pid}')" -f "^$1"; }

# Waits until the pane shows a text (a fixed string), up to $2 seconds (30).
wait_for() {
  local text=$1 limit=${2:-30} tries
  tries=$((limit * 20))
  while [ "$tries" -gt 0 ]; do
    capture | grep -qF -- "$text" && return 0
    sleep 0.05
    tries=$((tries - 1))
  done
  fail "timed out waiting for: $text"
}

# Waits until row $1 reads exactly $2 (trailing blanks ignored).
expect_row() {
  local number=$1 expected=$2 tries=$HANG_GUARD_POLLS actual
  while [ "$tries" -gt 0 ]; do
    actual=$(row "$number" | sed 's/ *$//')
    [ "$actual" = "$expected" ] && return 0
    sleep 0.05
    tries=$((tries - 1))
  done
  fail "row $number is «$actual», expected «$expected»"
}

# A program that prints a marker with its own name and ends, in the folder
# $2 (by default the stand-ins' folder, which is on the pane's PATH).
write_stand_in() {
  printf '#!/bin/sh\necho "STAND-IN %s STARTED"\n' "$1" >"${2:-$STAND_INS}/$1"
  chmod +x "${2:-$STAND_INS}/$1"
}

# From here on BIN is the test's own copy of the built programs, beside the
# build's share/: a stand-in can take a program's place there without
# touching the build.
copy_programs() {
  local copy="$E2E_DIR/installed"
  [ "$BIN" = "$copy/bin" ] && return
  mkdir -p "$copy/bin"
  local program
  for program in $PROGRAMS; do cp "$BUILD_DIR/bin/$program" "$copy/bin/"; done
  ln -s "$BUILD_DIR/share" "$copy/share"
  BIN="$copy/bin"
}

# A stand-in in the place of a program (of that name in any letter case)
# in the programs' own folder, which is where a program looks first for the
# one it hands over to. BIN becomes the copy of copy_programs.
make_stand_in() {
  copy_programs
  find "$BIN" -maxdepth 1 -iname "$1" -delete
  write_stand_in "$1" "$BIN"
}

# Runs a command in the pane's shell, recording the terminal settings before
# and after it and its exit status.
run_in_pane() {
  rm -f "$E2E_DIR/status"
  printf '%s\n' "$*" >"$E2E_DIR/command"
  # A small script records the status, so that a program ended by a signal
  # does not take the rest of the command line with it. It outlives the
  # keyboard's Ctrl-C and Ctrl-\ (a caught signal is default again in the
  # program it starts).
  cat >"$E2E_DIR/run" <<SCRIPT
trap : INT QUIT
stty -g >$E2E_DIR/before
sh $E2E_DIR/command
echo \$? >$E2E_DIR/status.tmp
stty -g >$E2E_DIR/after
mv $E2E_DIR/status.tmp $E2E_DIR/status
SCRIPT
  send_text "sh $E2E_DIR/run"
  send Enter
}

# Waits until the command run in the pane has ended, up to $1 seconds (30).
wait_for_exit() {
  local tries=$(( ${1:-30} * 20 ))
  while [ "$tries" -gt 0 ]; do
    [ -f "$E2E_DIR/status" ] && return 0
    sleep 0.05
    tries=$((tries - 1))
  done
  fail "the program did not end"
}

expect_status() {
  local status
  status=$(cat "$E2E_DIR/status")
  [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}

expect_terminal_restored() {
  cmp -s "$E2E_DIR/before" "$E2E_DIR/after" || fail "terminal settings changed: $(cat "$E2E_DIR/before") -> $(cat "$E2E_DIR/after")"
  [ "$(pane_format '#{alternate_on}')" = "0" ] || fail "still on the alternate screen"
  [ "$(pane_format '#{cursor_flag}')" = "1" ] || fail "cursor left hidden"
  [ "$(pane_format '#{keypad_cursor_flag}')" = "0" ] || fail "cursor keys left in application mode"
}

# The number of bell characters the pane has received so far.
bell_count() { tr -cd '\007' <"$E2E_DIR/pane.log" | wc -c; }

# The processor time (user + system, in clock ticks) a process has used.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

pass() { echo "PASS: $1"; }

# From the introduction of volres to its class entry, for a man of 70 inches
# and 150 pounds who is not obese.
volres_to_class_entry() {
  send Space
  wait_for "Enter the patient's height in inches and press RETURN:"
  send_text 70
  send Enter
  wait_for "Enter the patient's usual (pre-morbid) weight and press RETURN:"
  send_text 150
  send Enter
  wait_for "Is the patient male or female"
  send m
  wait_for "Is the patient obese? (Y/N)"
  send n
  wait_for "Are these data correct? (Y/N)"
  send y
  wait_for "Press ANY KEY to continue."
  send Space
  wait_for "(1 to 5)"
}

# A hyperk pass to its end: a normal potassium of 4.5, confirmed.
hyperk_normal_potassium() {
  wait_for "Enter the measured serum potassium in meq/l and press RETURN"
  send_text 4.5
  send Enter
  wait_for "Is this correct? (Y/N)"
  send y
}

# A hyperk pass to the prompt after its conclusion as true hyperkalemia: a
# potassium of 7 with a normal ECG, the emergency's first therapy screen, and
# no cause of pseudohyperkalemia or redistribution.
hyperk_to_its_conclusion() {
  wait_for "Enter the measured serum potassium in meq/l and press RETURN"
  send_text 7
  send Enter
  wait_for "12-lead ECG: changes of hyperkalemia? Y: yes; N: no; E: no ECG yet"
  send n
  wait_for "THERAPY OF HYPERKALEMIA (1 of 2)"
  wait_for "Press <M> for Main Menu or <ANY KEY> to continue."
  send Space
  wait_for "Cause present? (Y/N)"
  send n
  wait_for "TRUE HYPERKALEMIA: DIFFERENTIAL DIAGNOSIS"
  wait_for "Press <M> for Main Menu or <ANY KEY> to continue."
}

# From a prompt where M goes to the menu: the menu, quit, and the run ends
# with status 0.
leave_through_menu() {
  send M
  wait_for "Press the key of your choice:"
  send q
  wait_for_exit
  expect_status 0
}
