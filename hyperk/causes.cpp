#include <string>

#include "cause_table.h"
#include "corrected_potassium.h"
#include "hyperk.h"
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
    if ((state_.cause = causeForChoice(console_.readLine()))) break;
    console_.bell();
  }
  state_.findingText = state_.cause->finding;

  console_.clearScreen();
  console_.showTitleBar();
  state_.labItems.showEnteredValues(state_.findingText, "");
  const bool shiftMayExplain = state_.cause->code != acidemiaCause || assessAcidemia();

  std::string conclusionText;
  if (shiftMayExplain) {
    conclusionText =
        "The observed hyperkalemia may be due to " + mechanismWordFor(state_.cause->code) + std::string(21, ' ');
    console_.locate(conclusionAt);
    console_.print(conclusionText);
  }
  // Without a conclusion of their own, the findings are the conclusion.
  state_.passConclusion = conclusionText.empty() ? state_.findingText : conclusionText;
  showUrgency();
}

bool Hyperkalemia::assessAcidemia() {
  state_.labItems.enterLabValue(phItem);
  const double serumPh = state_.labItems.storedValue(phItem);
  // The blanks erase the longer finding it is printed over.
  state_.findingText = "The patient is acidemic." + std::string(16, ' ');
  if (serumPh < lowestCorrectablePh) {
    // No number at all, so none can be taken for the patient's potassium;
    // the rise is then treated as not explained by the shift.
    state_.findingText +=
        "\rThe correction for acidemia is not valid below pH 7.0."
        "\rRedistribution cannot be taken to explain the hyperkalemia.";
    state_.labItems.showEnteredValues(state_.findingText, "");
    console_.locate(state_.labItems[correctedPotassiumItem].value.row, 1);
    console_.print("corrected serum potassium:  not estimated below pH 7.0");
    return false;
  }
  const float correctedPotassium = potassiumCorrectedForAcidemia(state_.measuredPotassium, serumPh);
  const bool withinNormalRange = correctedPotassium <= upperNormalPotassium;
  if (!withinNormalRange) {
    // Each carriage return starts the next sentence on the row below.
    state_.findingText +=
        "\rThe corrected potassium is not within the normal range."
        "\rThe hyperkalemia cannot totally be accounted for by redistribution. ";
  }
  state_.labItems[correctedPotassiumItem].valueText = numberText(correctedPotassium);
  state_.labItems.showEnteredValues(state_.findingText, "");
  return withinNormalRange;
}

void Hyperkalemia::showUrgency() {
  // An emergency, or what to do now, is marked; the shift's line explains.
  bool marked = true;
  if (state_.ecg == EcgFinding::changes)
    state_.urgencyLine = "ECG changes of hyperkalemia are an emergency whatever the cause (UKKA 2023).";
  else if (state_.measuredPotassium >= emergencyPotassium && state_.ecg == EcgFinding::noChanges)
    state_.urgencyLine = "K+ >= 6.5 is an emergency, normal ECG or not: treat unless proven spurious.";
  else if (state_.measuredPotassium >= emergencyPotassium)
    state_.urgencyLine = "K+ >= 6.5 is an emergency: ECG now; treat unless proven spurious (UKKA 2023).";
  else if (isRedistributionCause(state_.cause->code)) {
    state_.urgencyLine = "A shift is still the patient's own high K+: the therapy screens follow.";
    marked = false;
  } else if (state_.measuredPotassium >= moderatePotassium) {
    // An ECG already answered is not asked for again.
    const bool ecgAnswered = state_.ecg == EcgFinding::changes || state_.ecg == EcgFinding::noChanges;
    state_.urgencyLine = ecgAnswered
                             ? "K+ >= 6.0: a repeat K+ on a blood gas now; treat if it is confirmed."
                             : "K+ >= 6.0: ECG and a repeat K+ on a blood gas now; treat if either is abnormal.";
  }
  if (state_.urgencyLine.empty()) return;
  console_.locate(urgencyRow, 1);
  if (marked)
    console_.printMarked(state_.urgencyLine);
  else
    console_.print(state_.urgencyLine);
}

}  // namespace lytes
