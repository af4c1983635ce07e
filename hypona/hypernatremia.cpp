// A high sodium: the circulation, the duration, the urine osmolality, the
// causes and therapy screens, and the water deficit with the floor of the
// first 24 h.
#include <optional>
#include <string>
#include <vector>

#include "hypona.h"
#include "number_form.h"
#include "numbers.h"
#include "screen_rows.h"
#include "water_deficit.h"

namespace lytes {

namespace {
// Urine osmolality (mOsm/kg): above this the kidneys conserve water, below
// the other a diabetes insipidus is likely.
constexpr double concentratedUrineAbove = 600;
constexpr double diluteUrineBelow = 300;

// The rows of the causes screen that hold the findings, and of the numbers.
constexpr int firstCausesFindingRow = 18;
constexpr int deficitRow = 5;
constexpr int perLitreRow = 6;
constexpr int obesityRow = 7;
constexpr int floorRow = 8;
constexpr int floorVolumeRow = 9;
constexpr int recheckRow = 11;
constexpr int bodyWaterRow = 3;

std::string urineFinding(double osmolality) {
  if (sodium::above(osmolality, concentratedUrineAbove))
    return "Kidneys conserve water: extrarenal loss, low intake or sodium gain.";
  if (sodium::below(osmolality, diluteUrineBelow))
    return "Dilute urine: think of diabetes insipidus (AVP deficiency or resistance).";
  return "Partial concentration: partial diabetes insipidus or osmotic diuresis.";
}
}  // namespace

void Hyponatremia::assessHypernatremia() {
  setTitle("Hypernatremia");
  std::vector<std::string> causesFindings;
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.circulationCompromised =
      askYesNo(rows::prompt, "Is the circulation compromised (shock or marked volume loss)? (Y/N)");
  if (*state_.circulationCompromised) {
    addFinding("Restore circulation with isotonic fluid first.");
    causesFindings.push_back(state_.findings.back());
  }
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.acuteDuration =
      askChoiceOf(rows::prompt, "Duration: <1> under 48 h (documented)  <2> 48 h or more, or unknown", "12") == '1';
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  state_.urineResults = askYesNo(rows::prompt, "Is a urine osmolality available? (Y/N)");
  if (*state_.urineResults) {
    state_.urineOsmolality = enterValue(sodium::Item::urineOsmolality);
    addFinding(urineFinding(*state_.urineOsmolality));
    causesFindings.push_back(state_.findings.back());
  }
  if (state_.glucoseAboveCorrection())
    causesFindings.push_back("The true water deficit is larger than the measured sodium shows.");

  showScreen("HighNa-DX.SCR");
  conclude(Conclusion::hypernatremia);
  int row = firstCausesFindingRow;
  for (const std::string& finding : causesFindings) printAt(row++, finding);
  askContinueOrMenu();
  showScreen("HighNa-RX.SCR");
  askContinueOrMenu();
  enterPatient("Hypernatremia - Water Deficit");
  showWaterDeficit();
}

SodiumPass::WaterDeficit Hyponatremia::waterDeficit() const {
  const double used = state_.sodiumUsed();
  const double water = state_.patient->totalBodyWater;
  SodiumPass::WaterDeficit deficit{
      sodium::freeWaterDeficit(water, used), sodium::changePerLitre(sodium::glucose5Sodium, used, water),
      sodium::changePerLitre(sodium::halfSalineSodium, used, water), std::nullopt, std::nullopt};
  if (!*state_.acuteDuration) {
    deficit.floorAt24h = sodium::floorAt24h(used);
    deficit.glucoseVolumeToFloor = sodium::glucoseVolumeToFloor(used, water);
  }
  return deficit;
}

void Hyponatremia::showWaterDeficit() {
  console_.clearScreen();
  console_.showTitleBar();
  const SodiumPass::WaterDeficit& shown = state_.waterDeficit.emplace(waterDeficit());
  printAt(bodyWaterRow, bodyWaterLine());
  printAt(deficitRow,
          "Free water deficit: " + numberText(shown.deficit, sentenceForm) + " l (to reach 140), plus ongoing losses.");
  printAt(perLitreRow, "1 l of 5% glucose: " + numberText(shown.glucose5PerLitre, sentenceForm) +
                           " mmol/l.  1 l of 0.45% saline: " + numberText(shown.halfSalinePerLitre, sentenceForm) +
                           " mmol/l.");
  printAt(obesityRow, "In obesity the formula overstates body water and the deficit: falls are larger.");
  if (shown.floorAt24h) {
    printMarkedAt(floorRow, "By 24 h: no lower than " + numberText(*shown.floorAt24h, sentenceForm) +
                                " mmol/l (at most 10 in 24 h).");
    printAt(floorVolumeRow, "By the formula " + numberText(*shown.glucoseVolumeToFloor, sentenceForm) +
                                " ml of 5% glucose gives that fall, plus losses.");
  } else {
    printMarkedAt(floorRow, "Documented under 48 h: may be lowered by up to 1 mmol/l per hour.");
  }
  printAt(recheckRow, "Re-check sodium every 4-6 h; more often in the first hours.");
  printAt(recheckRow + 1, "Watch glucose if 5% glucose is used in large volumes.");
  updateRecord();
}

}  // namespace lytes
