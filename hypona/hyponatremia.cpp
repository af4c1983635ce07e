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
  assessDemyelinationRisk(sodiumUsed());
  if (symptomClass_ == 3)
    showEmergencyTreatment();
  else if (symptomClass_ == 2)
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
  // Re-lowering would start from the ceiling, and aims back at it.
  const double ceiling = sodium::ceilingAt24h(sodiumUsed(), firstDayLimit());
  showRelowering(ceiling, ceiling);
}

bool Hyponatremia::establishTonicity() {
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  osmolalityAsked_ = true;
  if (askYesNo(rows::prompt, "Is a measured serum osmolality available? (Y/N)", TypedAhead::dropped)) {
    serumOsmolality_ = enterSerumOsmolality();
    if (sodium::below(*serumOsmolality_, hypotonicBelowOsmolality)) return true;
    showScreen(notHypotonicScreen);
    conclude(Conclusion::notHypotonic);
    effectiveOsmolalityBelow275_ = askYesNo(
        rows::screenQuestion, "Subtract urea and ethanol (mmol/l). Result below 275? (Y/N)", TypedAhead::dropped);
    if (!*effectiveOsmolalityBelow275_) {
      showNotHypotonic(true);
      return false;
    }
    // Taken as hypotonic, the pass has no conclusion until its diagnosis.
    withdrawConclusion();
    addFinding("Effective osmolality below 275: taken as hypotonic.");
    return true;
  }
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  nonHypotonicCause_ = askYesNo(
      rows::prompt, "Mannitol, irrigation fluid, contrast, or very high lipids or protein? (Y/N)", TypedAhead::dropped);
  if (!*nonHypotonicCause_) {
    addFinding("No osmolality: taken as hypotonic (no other cause found).");
    return true;
  }
  showScreen(notHypotonicScreen);
  conclude(Conclusion::notHypotonic);
  askContinueOrMenu();
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  severeSymptomsNow_ =
      askYesNo(rows::prompt, "Severe symptoms now (vomiting, seizures, coma)? (Y/N)", TypedAhead::dropped);
  if (!*severeSymptomsNow_) {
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
  symptomClass_ = key - '0';
  if (*symptomClass_ == 1 || sodium::below(sodiumUsed(), symptomsSeldomFromSodium)) return;
  printAt(symptomsNoteRow, "A sodium of 130 or more seldom causes such symptoms. Look for another cause.");
  symptomsPutDownToSodium_ =
      askYesNo(rows::screenQuestion, "Are the symptoms still put down to the low sodium? (Y/N)", TypedAhead::dropped);
  if (*symptomsPutDownToSodium_) return;
  symptomClass_ = 1;
  addFinding("Symptoms put down to another cause.");
}

void Hyponatremia::assessDemyelinationRisk(double sodium) {
  showScreen("LowNa-ODS.SCR");
  if (!sodium::above(sodium, sodium::highRiskSodium)) {
    risk_ = Risk::highBySodium;
    printAt(highRiskBySodiumRow, "Sodium 105 mmol/l or less: high risk.");
    askContinueOrMenu();
    return;
  }
  risk_ = askYesNo(rows::screenQuestion, "Is any of these present, or not known? (Y/N)", TypedAhead::dropped)
              ? Risk::high
              : Risk::usual;
}

void Hyponatremia::showGlucoseLine(int row) {
  if (glucoseAboveCorrection()) printAt(row, "Limits apply to the glucose-corrected sodium: correct each new value.");
}

void Hyponatremia::showEmergencyTreatment() {
  showScreen("LowNa-EMR.SCR");
  const double used = sodiumUsed();
  printMarkedAt(firstTreatmentRow, "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (" +
                                       numberText(sodium::aimedSodium(used), sentenceForm) + ").");
  printAt(firstTreatmentRow + 1, "Symptoms better at +5: STOP 3%. Keep the line open; treat the cause.");
  printMarkedAt(firstTreatmentRow + 2, "Not better: 3% on, about +1 mmol/l per hour; stop at " +
                                           numberText(sodium::emergencyStop(used, firstDayLimit()), sentenceForm) +
                                           " at the latest.");
  showGlucoseLine(glucoseLineRow);
  askContinueOrMenu();
}

void Hyponatremia::showModeratelySevereTreatment() {
  showScreen("LowNa-MOD.SCR");
  const double used = sodiumUsed();
  printAt(firstTreatmentRow,
          "24-h aim: a rise of about 5 mmol/l, to " + numberText(sodium::aimedSodium(used), sentenceForm) + " mmol/l.");
  printMarkedAt(firstTreatmentRow + 1, "Limit: no higher than " +
                                           numberText(sodium::ceilingAt24h(used, firstDayLimit()), sentenceForm) +
                                           " mmol/l by 24 h; sodium at 1, 6 and 12 h.");
  showGlucoseLine(glucoseLineRow);
  askContinueOrMenu();
}

void Hyponatremia::askDuration() {
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  acuteDuration_ =
      askChoiceOf(rows::prompt, "Duration: <1> under 48 h (documented)  <2> 48 h or more, or unknown", "12") == '1';
  if (!*acuteDuration_) return;
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  fallOfMoreThan10_ = askYesNo(rows::prompt, "Has the sodium fallen by more than 10 mmol/l? (Y/N)");
  if (!*fallOfMoreThan10_) return;
  showScreen("LowNa-ACU.SCR");
  askContinueOrMenu();
}

bool Hyponatremia::threePercentIndicated() const {
  return symptomClass_ == 2 || symptomClass_ == 3 || fallOfMoreThan10_ == true;
}

}  // namespace lytes
