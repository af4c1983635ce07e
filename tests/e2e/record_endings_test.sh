#!/bin/bash
# Every way a run is ended, after a conclusion that stands and after each of
# hypona's two ways of taking its conclusion back: SIGTERM, SIGHUP, SIGINT,
# Ctrl-C, the end of input (the terminal closed under a program that ignores
# SIGHUP) and Esc then Y. A conclusion that stands is written once, whole; a
# withdrawn one is never written, by any of them.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cd "$E2E_DIR" || exit 1
# The menu's stand-in leaves a mark in the scratch folder: a pane whose
# program has ended does not always keep the text it printed last.
make_stand_in orla
printf '#!/bin/sh\n: >"%s/orla started"\n' "$E2E_DIR" >"$BIN/orla"

# Types a value and ends it with Enter.
enter_value() { send_text "$1"; send Enter; }

# From the start to the question of a measured osmolality, for a sodium of
# 120 mmol/l and a glucose of 100 mg/dl.
to_osmolality_question() {
  wait_for "Press <1> new assessment, <2> check a correction under way, <M> Main Menu"
  send 1
  wait_for "Enter the serum sodium in mmol/l and press RETURN"
  enter_value 120
  wait_for "Glucose in <1> mg/dl or <2> mmol/l ?"
  send 1
  wait_for "Enter the glucose in mg/dl and press RETURN"
  enter_value 100
  wait_for "Is a measured serum osmolality available? (Y/N)"
}

# No osmolality, and a cause that is not hypotonic: "not hypotonic, no
# hypertonic saline" is concluded and shown, and stands at its continue prompt.
standing() {
  to_osmolality_question
  send n
  wait_for "Mannitol, irrigation fluid, contrast, or very high lipids or protein? (Y/N)"
  send y
  wait_for "Hyponatremia - Not Hypotonic"
  wait_for "Press <M> for Main Menu or <ANY KEY> to continue."
}

# From the symptom class on, severe symptoms at high risk: the first bolus of
# 3% saline is shown.
to_the_bolus() {
  wait_for "Press <1>, <2> or <3> for the symptom class :"
  send 3
  wait_for "Is any of these present, or not known? (Y/N)"
  send y
  wait_for "150 ml 3% over 20 min"
  wait_for "Press <M> for Main Menu or <ANY KEY> to continue."
}

# The same conclusion, then severe symptoms now: taken as hypotonic.
withdrawn_for_severe_symptoms() {
  standing
  send Space
  wait_for "Severe symptoms now (vomiting, seizures, coma)? (Y/N)"
  send y
  to_the_bolus
}

# A measured osmolality of 290 concludes the same, until the effective
# osmolality is found below 275.
withdrawn_for_effective_osmolality() {
  to_osmolality_question
  send y
  wait_for "Enter the serum osmolality in mOsm/kg and press RETURN"
  enter_value 290
  wait_for "Subtract urea and ethanol (mmol/l). Result below 275? (Y/N)"
  send y
  to_the_bolus
}

# Runs hypona with a record of its own in a window of its own, the shell
# around it outliving Ctrl-C (and, for the end of input, the hang-up) to
# write its status.
start_hypona() {
  local record=$1 ignore_hangup=$2
  rm -f "$E2E_DIR/status" "$record"
  cat >"$E2E_DIR/case" <<SCRIPT
trap : INT QUIT
$ignore_hangup
$BIN/hypona --record $record
echo \$? >$E2E_DIR/status.tmp
mv $E2E_DIR/status.tmp $E2E_DIR/status
SCRIPT
  tmux -L "$SOCKET" new-window -t e2e -n case -c "$E2E_DIR" \
    "env -i HOME=$E2E_DIR PATH=$STAND_INS:/usr/bin:/bin TERM=xterm-256color sh $E2E_DIR/case"
}

# Ends the run one way, and checks that it ended so.
end_run() {
  local pid
  pid=$(pane_process "$BIN/hypona")
  [ -n "$pid" ] || fail "no hypona in the window"
  case $1 in
    SIGTERM) kill -TERM "$pid" ;;
    SIGHUP) kill -HUP "$pid" ;;
    SIGINT) kill -INT "$pid" ;;
    Ctrl-C) send C-c ;;
    end-of-input) tmux -L "$SOCKET" kill-window -t e2e:case ;;
    Esc-Y)
      send Escape
      wait_for "Back to the menu?"
      send y
      for _ in $(seq $HANG_GUARD_POLLS); do [ -e "$E2E_DIR/orla started" ] && break; sleep 0.05; done
      [ -e "$E2E_DIR/orla started" ] || fail "Esc then Y did not start the menu"
      rm "$E2E_DIR/orla started"
      ;;
  esac
  wait_for_exit
  local expected
  case $1 in
    SIGTERM) expected=143 ;;
    SIGHUP) expected=129 ;;
    SIGINT | Ctrl-C) expected=130 ;;
    end-of-input) expected=1 ;;
    Esc-Y) expected=0 ;;
  esac
  [ "$(cat "$E2E_DIR/status")" = "$expected" ] || fail "$1 ended with status $(cat "$E2E_DIR/status"), not $expected"
  tmux -L "$SOCKET" kill-window -t e2e:case 2>/dev/null || true
}

endings="SIGTERM SIGHUP SIGINT Ctrl-C end-of-input Esc-Y"
for path in standing withdrawn_for_severe_symptoms withdrawn_for_effective_osmolality; do
  for ending in $endings; do
    record="$path-$ending.txt"
    hangup=""
    [ "$ending" = end-of-input ] && hangup="trap '' HUP"
    start_hypona "$record" "$hangup"
    "$path"
    end_run "$ending"
    if [ "$path" = standing ]; then
      [ "$(grep -c ' hypona$' "$record")" = 1 ] || fail "$path, $ending: not one block: $(cat "$record")"
      grep -qx "summary: Na 120 mmol/l; not hypotonic, no hypertonic saline" "$record" &&
        grep -qx "conclusion: not hypotonic, no hypertonic saline" "$record" &&
        grep -qx "serum osmolality: not measured" "$record" ||
        fail "$path, $ending: the block is not the pass's: $(cat "$record")"
      [ "$(tail -2 "$record" | head -1)" = "decision support: not a prescription" ] && [ -z "$(tail -1 "$record")" ] ||
        fail "$path, $ending: the block is not whole: $(cat "$record")"
    else
      # Empty, or gone: a run that ends with nothing written removes the
      # record file it made.
      [ ! -s "$record" ] || fail "$path, $ending: a withdrawn conclusion was written: $(cat "$record")"
    fi
  done
  pass "$path: $endings"
done
