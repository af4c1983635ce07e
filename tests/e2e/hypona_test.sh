#!/bin/bash
# hypona in a real terminal: a whole pass of a low sodium with severe
# symptoms to its SIAD diagnosis, the limits and the re-lowering plan, with no
# processor used while it waits; any key at the final prompt begins the pass
# again in the same run; a correction check within its limit, then "M" handing over
# to the menu with the terminal as it was.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

intro_prompt="Press <1> new assessment, <2> check a correction under way, <M> Main Menu"
continue_prompt="Press <M> for Main Menu or <ANY KEY> to continue."
final_prompt="Press <M> for Main Menu or <ANY KEY> to repeat."

# Types a value and ends it with Enter.
enter_value() { send_text "$1"; send Enter; }

# Waits until the pane has rung more bells than $1.
expect_bell_after() {
  for _ in $(seq $HANG_GUARD_POLLS); do [ "$(bell_count)" -gt "$1" ] && return 0; sleep 0.05; done
  fail "no bell"
}

make_stand_in orla
run_in_pane "$BIN/hypona"
wait_for "$intro_prompt"
expect_row 1 "Sodium Disorders"
PID=$(pane_process "$BIN/hypona")
[ -n "$PID" ] || fail "no process for hypona"

# Waiting at a prompt uses no processor.
ticks=$(cpu_ticks "$PID")
sleep 1
used=$(( $(cpu_ticks "$PID") - ticks ))
[ "$used" -le 1 ] || fail "used $used ticks in a second at the first screen"
pass "no processor used while waiting ($used ticks in 1 s)"

send 1
wait_for "Enter the serum sodium in mmol/l and press RETURN"
expect_row 1 "                                  Serum Sodium"
# Two decimals are refused with their reason, and the prompt is asked again.
bells=$(bell_count)
enter_value 118.55
expect_bell_after "$bells"
expect_row 22 "Type at most one decimal, e.g. 118.5."
enter_value 118
wait_for "Glucose in <1> mg/dl or <2> mmol/l ?"
expect_row 21 ""
send 1
wait_for "Enter the glucose in mg/dl and press RETURN"
enter_value 90
wait_for "Is a measured serum osmolality available? (Y/N)"
expect_row 3 "serum sodium:                  118 mmol/l"
expect_row 4 "glucose:                        90 mg/dl (= 5 mmol/l)"
send y
enter_value 250
wait_for "Press <1>, <2> or <3> for the symptom class :"
expect_row 1 "Hyponatremia - Symptoms"
send 3
wait_for "Is any of these present, or not known? (Y/N)"
send n
wait_for "Hyponatremia - Severe Symptoms"
expect_row 18 "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (123)."
expect_row 20 "Not better: 3% on, about +1 mmol/l per hour; stop at 128 at the latest."
expect_row 22 "$continue_prompt"
pass "severe symptoms: the emergency treatment counted from 118"

send Space
wait_for "Are urine osmolality and sodium results available? (Y/N)"
send y
enter_value 450
wait_for "Enter the urine sodium in mmol/l and press RETURN"
enter_value 60
wait_for "Is the patient on a diuretic, or has kidney disease? (Y/N)"
send n
wait_for "Press <1> reduced, <2> normal, <3> expanded (oedema, ascites) :"
send 2
wait_for "Hyponatremia - SIAD"
send Space
wait_for "Hyponatremia - SIAD Treatment"
send Space
wait_for "Hyponatremia - Therapy"
send Space
wait_for "Enter the weight in kg and press RETURN"
enter_value 70
wait_for "Press <M> for a man or <F> for a woman :"
send m
wait_for "Enter the age in years and press RETURN"
enter_value 50
wait_for "LIMITS"
expect_row 3 "70 kg, man, 50 years: total body water 42 l (0.6 x weight)."
expect_row 7 "By 24 h: no higher than 128 mmol/l. By 48 h: no higher than 136 mmol/l."
expect_row 13 "One 150 ml bolus of 3%: about +1.4 mmol/l by formula; real rises often larger."
expect_row 20 "Urine over about 100 ml/h, or near 128 early: stop 3%; desmopressin? (expert)"
send Space
wait_for "Hyponatremia - Rise Too Fast"
expect_row 17 "5% glucose 10 ml/kg = 700 ml over 1 h: about -2.1 mmol/l by the formula."
expect_row 19 "Aim: back to 128 mmol/l or below. Sodium every 1-2 h while re-lowering."
expect_row 23 "$final_prompt"
pass "SIAD, the limits in numbers and the re-lowering plan"

# Any key begins the pass again in this run: the same process, as it was started.
cmdline=$(tr '\0' ' ' <"/proc/$PID/cmdline")
send r
wait_for "$intro_prompt"
expect_row 1 "Sodium Disorders"
kill -0 "$PID" 2>/dev/null || fail "hypona's run did not go on"
[ "$(pane_process "$BIN/hypona")" = "$PID" ] || fail "another process in place of hypona's run"
[ "$(tr '\0' ' ' <"/proc/$PID/cmdline")" = "$cmdline" ] || fail "now «$(tr '\0' ' ' <"/proc/$PID/cmdline")»"
pass "any key at the final prompt begins the pass again in the same run"

# A correction check within its limit, then "M" starts the menu.
send 2
wait_for "Is this within the first 24 h of treatment? (Y/N)"
expect_row 11 "High glucose: type glucose-corrected values (+2.4 per 100 mg/dl above 100)."
send y
wait_for "Enter the sodium at the start in mmol/l and press RETURN"
enter_value 118
wait_for "Enter the sodium now in mmol/l and press RETURN"
enter_value 121
wait_for "Enter the hours since the start value and press RETURN"
enter_value 12
wait_for "Is any of these present, or not known? (Y/N)"
send n
wait_for "Within the limit: 7 mmol/l left until hour 24."
expect_row 11 "Ceiling: 128 mmol/l at 24 h from the start value (limit 10 mmol/l)."
expect_row 23 "$final_prompt"
send M
wait_for "STAND-IN orla STARTED"
wait_for_exit
expect_status 0
expect_terminal_restored
pass "a correction check, then M starts the menu with the terminal restored"
