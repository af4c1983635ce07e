#!/bin/bash
# The marked lines in a real terminal: for each case of the table (the
# marked_lines tool writes it from the programs on the screen model), the
# keys typed from the menu, each screen waited for as the model shows it, and
# then the rows the table names bold (SGR 1 in tmux's capture) or not. Where
# the terminal type has no bold, the same rows come without it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
TOOLS="$BUILD_DIR/tests/tools"
[ -x "$TOOLS/marked_lines" ] || fail "no marked_lines tool in $TOOLS"
"$TOOLS/marked_lines" >"$E2E_DIR/table" || fail "the marked_lines tool failed"

# The 24 rows shown, without trailing blanks.
shown_rows() { capture | head -24 | sed 's/ *$//'; }

# Waits until the pane's rows 1-24 are the screen in $E2E_DIR/expected.
wait_for_screen() {
  local tries=$HANG_GUARD_POLLS
  while [ "$tries" -gt 0 ]; do
    [ "$(shown_rows)" = "$(cat "$E2E_DIR/expected")" ] && return 0
    sleep 0.02
    tries=$((tries - 1))
  done
  diff <(shown_rows) "$E2E_DIR/expected" >&2
  fail "$case_name: the screen after key «$last_key» is not the model's"
}

# Row $1 of the pane as one character a cell for the characters shown: 1
# where it is bold, 0 where not, "-" for a blank, from the SGR sequences of
# tmux's capture (which carries an attribute on from one row to the next).
bold_cells() {
  tmux -L "$SOCKET" capture-pane -p -e -t e2e | perl -ne '
    BEGIN { $bold = 0; }
    chomp; my $out = "";
    while (length) {
      if (s/^\e\[([0-9;]*)m//) {
        for my $p (split /;/, ($1 eq "" ? "0" : $1)) { $bold = 1 if $p eq "1"; $bold = 0 if $p eq "0" || $p eq "22"; }
      } elsif (s/^\e[^a-zA-Z]*[a-zA-Z]//) {
      } else { s/^(.)//; $out .= ($1 eq " " ? "-" : $bold); }
    }
    print "$out\n" if $. == '"$1"';'
}

# Checks row $1 as $2 says: "marked" (every character shown is bold),
# "plain" (none is) or "unmarked" (none is, on a terminal without bold).
check_row() {
  local cells
  cells=$(bold_cells "$1")
  [ -n "${cells//-/}" ] || fail "$case_name: row $1 is blank"
  case $2 in
    marked) [[ "$cells" != *0* ]] || fail "$case_name: row $1 is not bold: $cells" ;;
    *) [[ "$cells" != *1* ]] || fail "$case_name: row $1 is bold ($2): $cells" ;;
  esac
}

# Ends the program in the pane (it puts the terminal back on SIGTERM).
end_program() {
  local pid
  # The menu started by its path; the program it handed over to by its name.
  pid=$(pgrep -n -s "$(pane_format '#{pane_pid}')" -x "$(echo $PROGRAMS | tr ' ' '|')") ||
    fail "$case_name: no program in the pane"
  kill "$pid"
  wait_for_exit
}

# Runs every case of the table with TERM=$1; "marked" rows are checked as $2.
run_table() {
  local term=$1 marked_as=$2 kind rest
  case_name=""
  while IFS= read -r line; do
    kind=${line%% *}
    rest=${line#* }
    case $line in
      "case "*)
        case_name="$rest (TERM=$term)"
        last_key="(none: the menu)"
        : >"$E2E_DIR/expected"
        run_in_pane "TERM=$term $BIN/orla"
        ;;
      "|"*) printf '%s\n' "${line#|}" >>"$E2E_DIR/expected" ;;
      "key "*)
        wait_for_screen
        : >"$E2E_DIR/expected"
        last_key=$rest
        case $rest in
          Enter | Left | Right | Space | BSpace | Escape) send "$rest" ;;
          *) send_text "$rest" ;;
        esac
        ;;
      "row "*)
        [ -s "$E2E_DIR/expected" ] && { wait_for_screen; : >"$E2E_DIR/expected"; }
        local number=${rest%% *} as=${rest#* }
        [ "$as" = marked ] && as=$marked_as
        check_row "$number" "$as"
        ;;
      end)
        [ -s "$E2E_DIR/expected" ] && wait_for_screen
        end_program
        ;;
      *) fail "the table has a line of kind «$kind»" ;;
    esac
  done <"$E2E_DIR/table"
}

run_table xterm-256color marked
pass "every row of the table is bold or not as the table says"

# A terminal type without bold: the marked rows are drawn as any other.
if command -v tic >/dev/null && command -v infocmp >/dev/null; then
  export TERMINFO="$E2E_DIR/terminfo"
  # One capability a line: bold, and sgr (which sets bold among others), left out.
  infocmp -1 -x xterm-256color | sed -e 's/^xterm-256color|.*,$/lytes-nobold|xterm-256color without bold,/' \
    -e '/^\t\(bold\|sgr\)=/d' >"$E2E_DIR/nobold.src"
  tic -x -o "$TERMINFO" "$E2E_DIR/nobold.src" 2>/dev/null || fail "tic could not compile a terminal type without bold"
  tmux -L "$SOCKET" set-environment -g TERMINFO "$TERMINFO"
  send_text "export TERMINFO=$TERMINFO"
  send Enter
  infocmp -1 -x -A "$TERMINFO" lytes-nobold | grep -q "^	bold=" && fail "lytes-nobold still has bold"
  run_table lytes-nobold unmarked
  pass "without bold the same rows are shown, none bold"
fi
