#include "hyperk.h"

#include <string>

#include "acidemia_correction.h"
#include "cause_table.h"
#include "numbers.h"

namespace lytes {

namespace {
const std::string choicePrompt = "Enter the number of your choice and press RETURN ";
}  // namespace

void Hyperkalemia::assessCauses() {
  findingText.clear();
  for (;;) {
    console.locate(22, 7);
    console.print(choicePrompt);
    console.blankRestOfRow();
    if (const auto cause = causeForChoice(console.readLine())) {
      findingText = cause->finding;
      causeCode = cause->code;
      break;
    }
    console.bell();
  }

  console.clearScreen();
  console.showTitleBar();
  labItems.showEnteredValues(findingText, conclusionText);
  if (causeCode == acidemiaCause) assessAcidemia();

  mechanismWord = mechanismWordFor(causeCode);
  if (correctedPotassium <= upperNormalPotassium) {
    conclusionText = "The observed hyperkalemia may be due to " + mechanismWord + std::string(21, ' ');
    console.locate(10, 1);
    console.print(conclusionText);
  }
  // The findings of rows 8 to 10 are the conclusion.
  passConclusion = conclusionText.empty() ? findingText : conclusionText;
  offerTrueHyperkalemia();
}

void Hyperkalemia::assessAcidemia() {
  labItems.enterLabValue(phItem);
  serumPh = labItems.storedValue(phItem);
  // The blanks erase the longer finding it is printed over.
  findingText = "The patient is acidemic." + std::string(16, ' ');
  correctedPotassium = potassiumCorrectedForAcidemia(measuredPotassium, serumPh);
  if (correctedPotassium > upperNormalPotassium) {
    // Each carriage return starts the next sentence on the row below.
    findingText += "\rThe corrected potassium is not within the normal range."
                   "\rThe hyperkalemia cannot totally be accounted for by redistribution. ";
  }
  labItems[correctedPotassiumItem].valueText = numberText(correctedPotassium);
  labItems.showEnteredValues(findingText, conclusionText);
}

void Hyperkalemia::offerTrueHyperkalemia() {
  // Whole rows, so nothing of an earlier prompt stays beside this one.
  console.clearRows(17, 23);
  console.locate(17, 1);
  console.print("Do you want a differential diagnosis and therapy of true hyperkalemia? (Y/N)");
  if (isKey(console.readKey(), 'Y'))
    showTrueHyperkalemia();
  else
    askRepeatOrMenu();
}

}  // namespace lytes
