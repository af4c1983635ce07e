// A high sodium: the circulation, the duration, the urine osmolality, the
// causes and therapy screens, and the water deficit with the floor of the
// first 24 h.
#include <string>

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
  circulationCompromised_ =
      askYesNo(rows::prompt, "Is the circulation compromised (shock or marked volume loss)? (Y/N)");
  if (*circulationCompromised_) {
    addFinding("Restore circulation with isotonic fluid first.");
    causesFindings.push_back(findings_.back());
  }
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  acuteDuration_ =
      askChoiceOf(rows::prompt, "Duration: <1> under 48 h (documented)  <2> 48 h or more, or unknown", "12") == '1';
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  urineResults_ = askYesNo(rows::prompt, "Is a urine osmolality available? (Y/N)");
  if (*urineResults_) {
    urineOsmolality_ = enterValue(sodium::Item::urineOsmolality);
    addFinding(urineFinding(*urineOsmolality_));
    causesFindings.push_back(findings_.back());
  }
  if (glucoseAboveCorrection())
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

void Hyponatremia::showWaterDeficit() {
  console_.clearScreen();
  console_.showTitleBar();
  const double used = sodiumUsed();
  const double water = totalBodyWater();
  printAt(bodyWaterRow, bodyWaterLine());
  printAt(deficitRow, "Free water deficit: " + numberText(sodium::freeWaterDeficit(water, used), sentenceForm) +
                          " l (to reach 140), plus ongoing losses.");
  printAt(
      perLitreRow,
      "1 l of 5% glucose: " + numberText(sodium::changePerLitre(sodium::glucose5Sodium, used, water), sentenceForm) +
          " mmol/l.  1 l of 0.45% saline: " +
          numberText(sodium::changePerLitre(sodium::halfSalineSodium, used, water), sentenceForm) + " mmol/l.");
  printAt(obesityRow, "In obesity the formula overstates body water and the deficit: falls are larger.");
  if (*acuteDuration_) {
    printMarkedAt(floorRow, "Documented under 48 h: may be lowered by up to 1 mmol/l per hour.");
  } else {
    printMarkedAt(floorRow, "By 24 h: no lower than " + numberText(sodium::floorAt24h(used), sentenceForm) +
                                " mmol/l (at most 10 in 24 h).");
    printAt(floorVolumeRow, "By the formula " + numberText(sodium::glucoseVolumeToFloor(used, water), sentenceForm) +
                                " ml of 5% glucose gives that fall, plus losses.");
  }
  printAt(recheckRow, "Re-check sodium every 4-6 h; more often in the first hours.");
  printAt(recheckRow + 1, "Watch glucose if 5% glucose is used in large volumes.");
  numbersShown_ = true;
  updateRecord();
}

}  // namespace lytes
