#include "hyperk.h"

#include <string>

#include "cause_table.h"
#include "corrected_potassium.h"
#include "numbers.h"

namespace lytes {

namespace {
const std::string choicePrompt = "Enter the number of your choice and press RETURN ";

// Below this pH the correction for acidemia, drawn from a handful of
// patients, is not valid; organic acidoses shift little potassium anyway.
constexpr double lowestCorrectablePh = 7.0;
constexpr ScreenPosition choicePromptAt{22, 7};
// The conclusion under the findings, and a free row under it before the
// offer of the screens of true hyperkalemia.
constexpr ScreenPosition conclusionAt{10, 1};
constexpr int urgencyRow = 12;
}  // namespace

void Hyperkalemia::assessCauses() {
  for (;;) {
    console_.locate(choicePromptAt);
    console_.print(choicePrompt);
    console_.blankRestOfRow();
    if ((cause = causeForChoice(console_.readLine()))) break;
    console_.bell();
  }
  findingText = cause->finding;

  console_.clearScreen();
  console_.showTitleBar();
  labItems.showEnteredValues(findingText, "");
  const bool shiftMayExplain = cause->code != acidemiaCause || assessAcidemia();

  std::string conclusionText;
  if (shiftMayExplain) {
    conclusionText = "The observed hyperkalemia may be due to " + mechanismWordFor(cause->code) + std::string(21, ' ');
    console_.locate(conclusionAt);
    console_.print(conclusionText);
  }
  // Without a conclusion of their own, the findings are the conclusion.
  passConclusion = conclusionText.empty() ? findingText : conclusionText;
  showUrgency();
}

bool Hyperkalemia::assessAcidemia() {
  labItems.enterLabValue(phItem);
  const double serumPh = labItems.storedValue(phItem);
  // The blanks erase the longer finding it is printed over.
  findingText = "The patient is acidemic." + std::string(16, ' ');
  if (serumPh < lowestCorrectablePh) {
    // No number at all, so none can be taken for the patient's potassium;
    // the rise is then treated as not explained by the shift.
    findingText += "\rThe correction for acidemia is not valid below pH 7.0."
                   "\rRedistribution cannot be taken to explain the hyperkalemia.";
    labItems.showEnteredValues(findingText, "");
    console_.locate(labItems[correctedPotassiumItem].value.row, 1);
    console_.print("corrected serum potassium:  not estimated below pH 7.0");
    return false;
  }
  const float correctedPotassium = potassiumCorrectedForAcidemia(measuredPotassium, serumPh);
  const bool withinNormalRange = correctedPotassium <= upperNormalPotassium;
  if (!withinNormalRange) {
    // Each carriage return starts the next sentence on the row below.
    findingText += "\rThe corrected potassium is not within the normal range."
                   "\rThe hyperkalemia cannot totally be accounted for by redistribution. ";
  }
  labItems[correctedPotassiumItem].valueText = numberText(correctedPotassium);
  labItems.showEnteredValues(findingText, "");
  return withinNormalRange;
}

void Hyperkalemia::showUrgency() {
  // An emergency, or what to do now, is marked; the shift's line explains.
  bool marked = true;
  if (ecg == EcgFinding::changes)
    urgencyLine = "ECG changes of hyperkalemia are an emergency whatever the cause (UKKA 2023).";
  else if (measuredPotassium >= emergencyPotassium && ecg == EcgFinding::noChanges)
    urgencyLine = "K+ >= 6.5 is an emergency, normal ECG or not: treat unless proven spurious.";
  else if (measuredPotassium >= emergencyPotassium)
    urgencyLine = "K+ >= 6.5 is an emergency: ECG now; treat unless proven spurious (UKKA 2023).";
  else if (isRedistributionCause(cause->code)) {
    urgencyLine = "A shift is still the patient's own high K+: the therapy screens follow.";
    marked = false;
  } else if (measuredPotassium >= moderatePotassium)
    urgencyLine = "K+ >= 6.0: ECG and a repeat K+ on a blood gas now; treat if either is abnormal.";
  if (urgencyLine.empty()) return;
  console_.locate(urgencyRow, 1);
  if (marked)
    console_.printMarked(urgencyLine);
  else
    console_.print(urgencyLine);
}

}  // namespace lytes
