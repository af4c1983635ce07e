#include "hypok.h"

#include <string>

namespace lytes {

namespace {
constexpr ScreenPosition continuePromptAt{22, 1};
constexpr ScreenPosition finalPromptAt{23, 1};
}  // namespace

Hypokalemia::Hypokalemia(Console& console)
    : labItems(console, hypokalemiaForm), console_(console), pass_(console, programName, menuProgram) {}

void Hypokalemia::run() {
  startPass();
  const bool explained = assessRedistribution() == Redistribution::explained;
  const Diagnosis reached = explained ? reach(Diagnosis::redistribution) : assessPotassiumLoss();
  // A shift explains no danger away: a hypokalemia below 3.0 reaches its
  // therapy screen whatever its cause.
  if (reached != Diagnosis::redistribution ||
      labItems.storedValue(measuredPotassiumItem) < shiftRarelyExplainsBelowPotassium) {
    askContinueOrMenu();
    showTherapy();
  }
  askRepeatOrMenu();
}

void Hypokalemia::startPass() {
  pass_.begin();
  setTitle("Hypokalemia");
  console_.clearScreen();
  findingText.clear();
  conclusionText.clear();
  therapyShown = false;
  console_.showTitleBar();
  labItems.initLabItems();
  // Only 0.1 to 3.5 is accepted here, so there is no path for a normal value.
  labItems.enterLabValue(measuredPotassiumItem);
}

void Hypokalemia::clearLowerScreen() { console_.clearRows(firstLowerRow, lastLowerRow); }

void Hypokalemia::showValuesScreen() {
  console_.clearScreen();
  console_.showTitleBar();
  labItems.showEnteredValues(findingText, conclusionText);
}

void Hypokalemia::showTherapy() {
  console_.showScreenFile(therapyScreen);
  therapyShown = true;
  pass_.setFact(therapyScreenFact, "shown");
  pass_.setSummary(passSummary());
}

void Hypokalemia::askContinueOrMenu() {
  const MenuOr answer =
      console_.askMenuOr(continuePromptAt, menuOrContinuePrompt, true, {{'M', MenuOr::menu}}, MenuOr::goOn);
  if (answer != MenuOr::goOn) startMenu(answer);
}

void Hypokalemia::askRepeatOrMenu() {
  pass_.close();
  if (console_.askMenuOr(finalPromptAt, menuOrRepeatPrompt, true, {{'M', MenuOr::menu}}, MenuOr::again) == MenuOr::menu)
    startMenu();
  // Starting afresh by name clears every value of this run.
  console_.runProgram(programName);
}

void Hypokalemia::startMenu(MenuOr way) {
  pass_.close();
  console_.startMenu(menuProgram, way);
}

Diagnosis Hypokalemia::reach(Diagnosis reached) {
  diagnosis = reached;
  pass_.conclude(passFacts(), passSummary());
  return reached;
}

}  // namespace lytes
