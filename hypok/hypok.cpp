#include "hypok.h"

#include <string>

namespace lytes {

Hypokalemia::Hypokalemia(Console& console) : labItems(console, hypokalemiaForm), console_(console) {
  console_.keepConcludedPassReady(programName, [this] { return concludedFacts(); });
}

void Hypokalemia::run() {
  startPass();
  const bool explained = assessRedistribution() == Redistribution::explained;
  const Diagnosis reached = explained ? reach(Diagnosis::redistribution) : assessPotassiumLoss();
  // A shift explains no danger away: a hypokalemia below 3.0 reaches its
  // therapy screen whatever its cause.
  if (reached != Diagnosis::redistribution ||
      labItems.storedValue(measuredPotassiumItem) < shiftRarelyExplainsBelowPotassium) {
    askContinueOrMenu();
    console_.showScreenFile(therapyScreen);
  }
  askRepeatOrMenu();
}

void Hypokalemia::startPass() {
  setTitle("Hypokalemia");
  console_.clearScreen();
  findingText.clear();
  conclusionText.clear();
  console_.showTitleBar();
  labItems.initLabItems();
  // Only 0.1 to 3.5 is accepted here, so there is no path for a normal value.
  labItems.enterLabValue(measuredPotassiumItem);
}

void Hypokalemia::clearLowerScreen() { console_.clearRows(15, 23); }

void Hypokalemia::showValuesScreen() {
  console_.clearScreen();
  console_.showTitleBar();
  labItems.showEnteredValues(findingText, conclusionText);
}

void Hypokalemia::askContinueOrMenu() {
  const std::string key = console_.askKey(22, 1, menuOrContinuePrompt, true);
  if (isKey(key, 'M')) {
    recordIfConcluded();
    console_.runProgram(menuProgram);
  }
  if (isKey(key, 'X')) leaveToMenu();
}

void Hypokalemia::leaveToMenu() {
  recordIfConcluded();
  console_.leaveToMenu(menuProgram);
}

void Hypokalemia::askRepeatOrMenu() {
  recordIfConcluded();
  if (isKey(console_.askKey(23, 1, menuOrRepeatPrompt, true), 'M')) console_.runProgram(menuProgram);
  // Starting afresh by name clears every value of this run.
  console_.runProgram(programName);
}

}  // namespace lytes
