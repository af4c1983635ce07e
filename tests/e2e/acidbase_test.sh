#!/bin/bash
# acidbase in a real terminal: a whole pass of a diabetic ketoacidosis with a
# high potassium, from the gas through the anion gap, the ketones and the
# osmolar gap to the summary, with no processor used while it waits; the
# hand-over key starting hyperk by name with the terminal as it was; and a
# pass with a low potassium whose "K" starts hypok. A Henderson refusal rings
# the bell and asks for the three values again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

intro_prompt="Press <1> arterial sample, <2> venous sample, <M> Main Menu"
continue_prompt="Press <M> for Main Menu or <ANY KEY> to continue."

enter_value() { send_text "$1"; send Enter; }
expect_bell_after() {
  for _ in $(seq $HANG_GUARD_POLLS); do [ "$(bell_count)" -gt "$1" ] && return 0; sleep 0.05; done
  fail "no bell"
}
# Waits for a continue prompt, then presses the space bar.
go_on() { wait_for "$continue_prompt"; send Space; }

make_stand_in hyperk
make_stand_in hypok
run_in_pane "$BIN/acidbase"
wait_for "$intro_prompt"
expect_row 1 "Acid-Base Disorders"
PID=$(pane_process "$BIN/acidbase")
[ -n "$PID" ] || fail "no process for acidbase"
ticks=$(cpu_ticks "$PID")
sleep 1
used=$(( $(cpu_ticks "$PID") - ticks ))
[ "$used" -le 1 ] || fail "used $used ticks in a second at the first screen"
pass "no processor used while waiting ($used ticks in 1 s)"

send 1
wait_for "Enter the pH and press RETURN"
expect_row 1 "                              Blood Gas - Arterial"
# Values that do not fit together are refused, and typed again from the pH.
enter_value 7.4
wait_for "pCO2 in <1> mmHg or <2> kPa ?"
send 1
wait_for "Enter the pCO2 in mmHg and press RETURN"
enter_value 40
wait_for "Enter the bicarbonate (HCO3) in mmol/l and press RETURN"
bells=$(bell_count)
enter_value 34
expect_bell_after "$bells"
wait_for "pH 7.40 does not fit pCO2 and HCO3: they give pH 7.55."
expect_row 17 "Enter the pH and press RETURN"
pass "a Henderson refusal asks for the gas again"

enter_value 7.16
wait_for "pCO2 in <1> mmHg or <2> kPa ?"
expect_row 21 ""
send 1
wait_for "Enter the pCO2 in mmHg and press RETURN"
enter_value 18
wait_for "Enter the bicarbonate (HCO3) in mmol/l and press RETURN"
enter_value 6.3
wait_for "Acid-Base - Primary Disorder"
expect_row 6 "Check: 24 x pCO2 (mmHg) / HCO3 = H+ 68.6 nmol/l = pH 7.16; typed 7.16."
expect_row 9 "Expected pCO2 (Winter: 1.5 x HCO3 + 8, +/- 2): 15.5 to 19.5 mmHg."
go_on
wait_for "Are sodium and chloride results from the same time available? (Y/N)"
send y
wait_for "Enter the serum sodium in mmol/l and press RETURN"
enter_value 132
wait_for "Enter the serum chloride in mmol/l and press RETURN"
enter_value 98
wait_for "Enter the serum potassium in mmol/l and press RETURN"
enter_value 5.8
wait_for "Is an albumin result available? (Y/N)"
send y
wait_for "Albumin in <1> g/l or <2> g/dl ?"
send 1
wait_for "Enter the albumin in g/l and press RETURN"
enter_value 40
wait_for "Anion gap (Na - Cl - HCO3): 27.7 mmol/l. With potassium: 33.5 mmol/l."
go_on
wait_for "Delta ratio: 0.89 (gap rise / HCO3 fall)."
go_on
wait_for "Is a lactate result available? (Y/N)"
send y
wait_for "Enter the lactate in mmol/l and press RETURN"
enter_value 1.8
wait_for "Is a blood ketone (beta-hydroxybutyrate) result available? (Y/N)"
send y
wait_for "press RETURN"
enter_value 5.2
wait_for "Glucose in <1> mg/dl or <2> mmol/l ?"
send 1
wait_for "Enter the glucose in mg/dl and press RETURN"
enter_value 450
wait_for "Is a measured serum osmolality available? (Y/N)"
send y
wait_for "Enter the serum osmolality in mOsm/kg and press RETURN"
enter_value 305
wait_for "Urea as <1> urea mmol/l  <2> BUN mg/dl  <3> urea mg/dl ?"
send 2
wait_for "Enter the BUN in mg/dl and press RETURN"
enter_value 28
wait_for "Ethanol: <1> mmol/l  <2> mg/dl  <3> not measured or none ?"
send 3
wait_for "Could this be methanol or ethylene glycol (history, vision, no cause)? (Y/N)"
expect_row 14 "Osmolar gap: 6 mOsm/kg: 10 or less: a late toxic alcohol is not excluded."
expect_row 15 "Ketones with glucose 11.1 mmol/l or more: diabetic ketoacidosis."
send n
wait_for "Acid-Base - Diabetic Ketoacidosis"
expect_row 20 "Potassium 5.8: over 5.0: no potassium in the fluids yet; re-check within 1 h."
go_on
wait_for "Acid-Base - High Anion Gap Causes"
go_on
wait_for "Acid-Base - Bicarbonate"
go_on
wait_for "Press <M> for Main Menu, <K> for hyperk, or <ANY KEY> to repeat."
expect_row 1 "                              Acid-Base - Summary"
expect_row 14 "Diabetic ketoacidosis: follow the local DKA protocol now."
expect_row 15 "Potassium 5.8: DKA: it falls with insulin; no binders; <K> for hyperk."
expect_row 22 "In hyperk: DKA: potassium falls with insulin: no binders; ECG changes first."
pass "a whole pass to the summary with the hand-over offered"
send K
wait_for "STAND-IN hyperk STARTED"
wait_for_exit
expect_status 0
expect_terminal_restored
pass "K hands over to hyperk by name with the terminal restored"

# A low potassium: "k" starts hypok.
run_in_pane "$BIN/acidbase"
wait_for "$intro_prompt"
send 1
wait_for "Enter the pH and press RETURN"
enter_value 7.51
wait_for "pCO2 in <1> mmHg or <2> kPa ?"
send 1
wait_for "Enter the pCO2 in mmHg and press RETURN"
enter_value 50
wait_for "Enter the bicarbonate (HCO3) in mmol/l and press RETURN"
enter_value 38.4
wait_for "Acid-Base - Primary Disorder"
go_on
wait_for "Are sodium and chloride results from the same time available? (Y/N)"
send y
wait_for "Enter the serum sodium in mmol/l and press RETURN"
enter_value 137
wait_for "Enter the serum chloride in mmol/l and press RETURN"
enter_value 87
wait_for "Enter the serum potassium in mmol/l and press RETURN"
enter_value 2.8
wait_for "Is an albumin result available? (Y/N)"
send n
go_on
wait_for "Acid-Base - Metabolic Alkalosis"
go_on
wait_for "Is a urine chloride result available? (Y/N)"
send y
wait_for "Enter the urine chloride in mmol/l and press RETURN"
enter_value 8
wait_for "Urine chloride under 10: chloride-responsive."
go_on
wait_for "Acid-Base - Chloride-Responsive Alkalosis"
go_on
wait_for "Press <M> for Main Menu, <K> for hypok, or <ANY KEY> to repeat."
send k
wait_for "STAND-IN hypok STARTED"
wait_for_exit
expect_status 0
expect_terminal_restored
pass "a metabolic alkalosis with a low potassium hands over to hypok"
