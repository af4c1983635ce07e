#include "hypok.h"

#include <string>

namespace lytes {

namespace {
constexpr ScreenPosition continuePromptAt{22, 1};
constexpr ScreenPosition finalPromptAt{23, 1};
}  // namespace

Hypokalemia::Hypokalemia(Console& console)
    : console_(console), pass_(console, programName, menuProgram), state_(freshPass()) {}

Hypokalemia::PassState Hypokalemia::freshPass() const { return {.labItems = LabItems(console_, hypokalemiaForm)}; }

void Hypokalemia::run() {
  // Starting again is a turn of this loop: a pass returns here from its
  // final prompt, so any number of passes leave nothing on the stack.
  for (;;) runPass();
}

void Hypokalemia::runPass() {
  startPass();
  const bool explained = assessRedistribution() == Redistribution::explained;
  const HypokalemiaDiagnosis reached = explained ? reach(HypokalemiaDiagnosis::redistribution) : assessPotassiumLoss();
  // A shift explains no danger away: a hypokalemia below 3.0 reaches its
  // therapy screen whatever its cause.
  if (reached != HypokalemiaDiagnosis::redistribution ||
      state_.labItems.storedValue(measuredPotassiumItem) < shiftRarelyExplainsBelowPotassium) {
    askContinueOrMenu();
    showTherapy();
  }
  askRepeatOrMenu();
}

void Hypokalemia::startPass() {
  state_ = freshPass();
  pass_.begin();
  setTitle("Hypokalemia");
  console_.clearScreen();
  console_.showTitleBar();
  // Only 0.1 to 3.5 is accepted here, so there is no path for a normal value.
  state_.labItems.enterLabValue(measuredPotassiumItem);
}

void Hypokalemia::clearLowerScreen() { console_.clearRows(firstLowerRow, lastLowerRow); }

void Hypokalemia::showValuesScreen() {
  console_.clearScreen();
  console_.showTitleBar();
  state_.labItems.showEnteredValues(state_.findingText, state_.conclusionText);
}

void Hypokalemia::showTherapy() {
  console_.showScreenFile(therapyScreen);
  state_.therapyShown = true;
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
}

void Hypokalemia::startMenu(MenuOr way) {
  pass_.close();
  console_.startMenu(menuProgram, way);
}

HypokalemiaDiagnosis Hypokalemia::reach(HypokalemiaDiagnosis reached) {
  state_.diagnosis = reached;
  pass_.conclude(passFacts(), passSummary());
  return reached;
}

}  // namespace lytes
