// Whether the low potassium is explained by a shift of potassium into the
// cells: the redistribution screen, the cause, and for alkalosis the pH and
// the corrected potassium, which never ends the pass.
#include <array>
#include <string>

#include "corrected_potassium.h"
#include "hypok.h"
#include "numbers.h"

namespace lytes {

namespace {
constexpr const char* redistributionScreen = "LowK-red.SCR";
constexpr int alkalosisCause = 1;

// By the key that chooses them, "1" to "5".
const std::array<const char*, 5> causeTexts = {
    "Alkalosis (pH > 7.44)", "Insulin excess", "B12 therapy", "Familial periodic paralysis", "Barium poisoning",
};

// Above this pH the correction, drawn from acidoses and an upper estimate in
// alkalosis, is not made: the alkalemia is itself a danger.
constexpr double highestCorrectablePh = 7.55;

// The screen's own question ends before column 22 of row 4.
constexpr ScreenPosition redistributionQuestionAt{4, 22};
constexpr ScreenPosition causeChoiceAt{23, 1};
// The conclusions on the lower screen, and the question under them.
constexpr ScreenPosition conclusionAt{15, 1};
constexpr ScreenPosition continueQuestionAt{19, 1};
constexpr ScreenPosition belowContinueQuestionAt{20, 1};
}  // namespace

Redistribution Hypokalemia::assessRedistribution() {
  console_.clearScreen();
  console_.showScreenFile(redistributionScreen);
  if (console_.askChoice(redistributionQuestionAt, " (Y/N) ", true, "YN") == 'N') {
    showValuesScreen();
    return Redistribution::goOn;
  }
  const char choice = console_.askChoice(causeChoiceAt, "Press <1-5> to enter your choice :", true, "12345");
  state_.redistributionCause = choice - '0';
  state_.findingText = std::string(causeTexts[state_.redistributionCause - 1]) + " is present.";
  showValuesScreen();
  if (state_.redistributionCause == alkalosisCause) return assessAlkalosis();

  clearLowerScreen();
  console_.locate(conclusionAt);
  state_.conclusionText = "The observed hypokalemia may be due to transcellular redistribution.";
  console_.print(state_.conclusionText, true);
  return askWhetherToContinue();
}

Redistribution Hypokalemia::askWhetherToContinue() {
  for (;;) {
    console_.offerKeys({Key('Y'), Key('N')});
    const Key key = console_.askKey(continueQuestionAt, "Do you wish to continue? (Y/N)", true);
    console_.locate(belowContinueQuestionAt);
    if (key.isLetter('Y')) return Redistribution::goOn;
    if (key.isLetter('N')) return Redistribution::explained;
    console_.bell();
  }
}

Redistribution Hypokalemia::assessAlkalosis() {
  state_.labItems.enterLabValue(phItem);
  state_.findingText = "Alkalemia (pH > 7.44) is present.";
  // Each carriage return starts a sentence on the row below the finding.
  // No number at all above pH 7.55, so none can be taken for the patient's
  // potassium.
  const bool correctable = state_.labItems.storedValue(phItem) <= highestCorrectablePh;
  if (correctable)
    computeCorrectedPotassium();
  else
    state_.findingText += "\rAbove pH 7.55 the correction is not valid; the alkalemia is itself a danger.";
  // An alkalosis is most often itself from vomiting or diuretics, with a
  // true deficit: whatever the corrected value, and at any pH, the loss is
  // looked for.
  state_.findingText += "\rAlkalosis mostly comes with a K+ loss (vomiting, diuretics), assessed next.";
  state_.labItems.showEnteredValues(state_.findingText, state_.conclusionText);
  console_.locate(state_.labItems[correctedPotassiumItem].value.row, 1);
  if (correctable)
    console_.print(state_.labItems.valueLineOf(correctedPotassiumItem) + std::string(correctedPotassiumLabel));
  else
    console_.print("corrected serum potassium:  not estimated above pH 7.55");
  return Redistribution::goOn;
}

void Hypokalemia::computeCorrectedPotassium() {
  const float corrected = potassiumCorrectedForAlkalosis(state_.labItems.storedValue(measuredPotassiumItem),
                                                         state_.labItems.storedValue(phItem));
  state_.labItems[correctedPotassiumItem].valueText = numberText(corrected);
}

}  // namespace lytes
