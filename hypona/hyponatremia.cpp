// A low sodium: its tonicity, the symptoms, the risk of osmotic
// demyelination, the first treatment, then the cause, the limits and the
// re-lowering plan.
#include <string>

#include "hypona.h"
#include "number_form.h"
#include "numbers.h"
#include "screen_rows.h"

namespace lytes {

namespace {
constexpr const char* notHypotonicScreen = "LowNa-ISO.SCR";
constexpr double hypotonicBelowOsmolality = 275;
// From this sodium the symptoms of classes 2 and 3 are seldom its own.
constexpr double symptomsSeldomFromSodium = 130;
// The rows of the first treatment printed over its screen.
constexpr int firstTreatmentRow = 18;
constexpr int glucoseLineRow = 21;
constexpr int highRiskBySodiumRow = 20;
constexpr int symptomsNoteRow = 21;
}  // namespace

void Hyponatremia::assessHyponatremia() {
  setTitle("Hyponatremia");
  if (!establishTonicity()) return;
  assessSymptoms();
  state_.risk = assessDemyelinationRisk(state_.sodiumUsed());
  state_.firstDayLimit = sodium::firstDayLimit(*state_.risk != Risk::usual);
  if (state_.symptomClass == 3)
    showEmergencyTreatment();
  else if (state_.symptomClass == 2)
    showModeratelySevereTreatment();
  else
    askDuration();
  findCause();
  if (!askRiskOfTheCause()) askContinueOrMenu();
  showScreen("LowNa-RX.SCR");
  askContinueOrMenu();
  enterPatient("Hyponatremia - Correction Limits");
  showCorrectionLimits();
  askContinueOrMenu();
  // Re-lowering would start from the ceiling the limits showed, and aims back at it.
  const double ceiling = state_.correctionLimits->ceilingAt24h;
  showRelowering(ceiling, ceiling);
}

bool Hyponatremia::establishTonicity() {
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.osmolalityAsked = true;
  if (askYesNo(rows::prompt, "Is a measured serum osmolality available? (Y/N)", TypedAhead::dropped)) {
    state_.serumOsmolality = enterSerumOsmolality();
    if (sodium::below(*state_.serumOsmolality, hypotonicBelowOsmolality)) return true;
    showScreen(notHypotonicScreen);
    conclude(Conclusion::notHypotonic);
    state_.effectiveOsmolalityBelow275 = askYesNo(
        rows::screenQuestion, "Subtract urea and ethanol (mmol/l). Result below 275? (Y/N)", TypedAhead::dropped);
    if (!*state_.effectiveOsmolalityBelow275) {
      showNotHypotonic(true);
      return false;
    }
    // Taken as hypotonic, the pass has no conclusion until its diagnosis.
    withdrawConclusion();
    addFinding("Effective osmolality below 275: taken as hypotonic.");
    return true;
  }
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.nonHypotonicCause = askYesNo(
      rows::prompt, "Mannitol, irrigation fluid, contrast, or very high lipids or protein? (Y/N)", TypedAhead::dropped);
  if (!*state_.nonHypotonicCause) {
    addFinding("No osmolality: taken as hypotonic (no other cause found).");
    return true;
  }
  showScreen(notHypotonicScreen);
  conclude(Conclusion::notHypotonic);
  askContinueOrMenu();
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.severeSymptomsNow =
      askYesNo(rows::prompt, "Severe symptoms now (vomiting, seizures, coma)? (Y/N)", TypedAhead::dropped);
  if (!*state_.severeSymptomsNow) {
    showNotHypotonic(false);
    return false;
  }
  withdrawConclusion();
  addFinding("Severe symptoms: taken as hypotonic until osmolality is measured.");
  return true;
}

void Hyponatremia::assessSymptoms() {
  showScreen("LowNa-SYM.SCR");
  const char key =
      askChoiceOf(rows::screenChoice, "Press <1>, <2> or <3> for the symptom class :", "123", TypedAhead::dropped);
  state_.symptomClass = key - '0';
  if (*state_.symptomClass == 1 || sodium::below(state_.sodiumUsed(), symptomsSeldomFromSodium)) return;
  printAt(symptomsNoteRow, "A sodium of 130 or more seldom causes such symptoms. Look for another cause.");
  state_.symptomsPutDownToSodium =
      askYesNo(rows::screenQuestion, "Are the symptoms still put down to the low sodium? (Y/N)", TypedAhead::dropped);
  if (*state_.symptomsPutDownToSodium) return;
  state_.symptomClass = 1;
  addFinding("Symptoms put down to another cause.");
}

Hyponatremia::Risk Hyponatremia::assessDemyelinationRisk(double sodium) {
  showScreen("LowNa-ODS.SCR");
  if (!sodium::above(sodium, sodium::highRiskSodium)) {
    printAt(highRiskBySodiumRow, "Sodium 105 mmol/l or less: high risk.");
    askContinueOrMenu();
    return Risk::highBySodium;
  }
  return askYesNo(rows::screenQuestion, "Is any of these present, or not known? (Y/N)", TypedAhead::dropped)
             ? Risk::high
             : Risk::usual;
}

void Hyponatremia::showGlucoseLine(int row) {
  if (state_.glucoseAboveCorrection())
    printAt(row, "Limits apply to the glucose-corrected sodium: correct each new value.");
}

void Hyponatremia::showEmergencyTreatment() {
  showScreen("LowNa-EMR.SCR");
  const double used = state_.sodiumUsed();
  const SodiumPass::EmergencyTreatment& shown = state_.emergencyTreatment.emplace(
      SodiumPass::EmergencyTreatment{sodium::aimedSodium(used), sodium::emergencyStop(used, state_.limitNow())});
  printMarkedAt(firstTreatmentRow, "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (" +
                                       numberText(shown.target, sentenceForm) + ").");
  printAt(firstTreatmentRow + 1, "Symptoms better at +5: STOP 3%. Keep the line open; treat the cause.");
  printMarkedAt(firstTreatmentRow + 2, "Not better: 3% on, about +1 mmol/l per hour; stop at " +
                                           numberText(shown.stop, sentenceForm) + " at the latest.");
  showGlucoseLine(glucoseLineRow);
  askContinueOrMenu();
}

void Hyponatremia::showModeratelySevereTreatment() {
  showScreen("LowNa-MOD.SCR");
  const double used = state_.sodiumUsed();
  const SodiumPass::ModeratelySevereTreatment& shown = state_.moderatelySevereTreatment.emplace(
      SodiumPass::ModeratelySevereTreatment{sodium::aimedSodium(used), sodium::ceilingAt24h(used, state_.limitNow())});
  printAt(firstTreatmentRow,
          "24-h aim: a rise of about 5 mmol/l, to " + numberText(shown.aim, sentenceForm) + " mmol/l.");
  printMarkedAt(firstTreatmentRow + 1, "Limit: no higher than " + numberText(shown.ceiling, sentenceForm) +
                                           " mmol/l by 24 h; sodium at 1, 6 and 12 h.");
  showGlucoseLine(glucoseLineRow);
  askContinueOrMenu();
}

void Hyponatremia::askDuration() {
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.acuteDuration =
      askChoiceOf(rows::prompt, "Duration: <1> under 48 h (documented)  <2> 48 h or more, or unknown", "12") == '1';
  if (!*state_.acuteDuration) return;
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.fallOfMoreThan10 = askYesNo(rows::prompt, "Has the sodium fallen by more than 10 mmol/l? (Y/N)");
  if (!*state_.fallOfMoreThan10) return;
  showScreen("LowNa-ACU.SCR");
  askContinueOrMenu();
}

}  // namespace lytes
