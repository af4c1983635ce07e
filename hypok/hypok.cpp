#include "hypok.h"

#include <string>

namespace lytes {

namespace {
constexpr const char* menuProgram = "orla";
constexpr const char* thisProgram = "hypok";
constexpr const char* therapyScreen = "LowK-RX.SCR";
}  // namespace

Hypokalemia::Hypokalemia(Console& console) : labItems(console, hypokalemiaForm), console_(console) {
  console_.keepConcludedPassReady("hypok", [this] { return concludedFacts(); });
}

void Hypokalemia::runHypokalemia() {
  setTitle("Hypokalemia");
  console_.clearScreen();
  findingText.clear();
  conclusionText.clear();
  labItems.valueLine.clear();
  console_.showTitleBar();
  labItems.initLabItems();
  // Only 0.1 to 3.5 is accepted here, so there is no path for a normal value.
  labItems.enterLabValue(measuredPotassiumItem);
  if (assessRedistribution() == Redistribution::goOn) assessPotassiumLoss();
  diagnosis = Diagnosis::redistribution;
  // A shift explains no danger away: a severe hypokalemia reaches its
  // therapy screen whatever its cause.
  if (labItems.storedValue(measuredPotassiumItem) < severeHypokalemicPotassium) confirmAndShowTherapy();
  askRepeatOrMenu();
}

void Hypokalemia::clearLowerScreen() { console_.clearRows(15, 23); }

void Hypokalemia::showValuesScreen() {
  console_.clearScreen();
  console_.showTitleBar();
  labItems.showEnteredValues(findingText, conclusionText);
}

std::string Hypokalemia::askContinueOrMenu() {
  console_.locate(22, 1);
  console_.print("Press <M> for Main Menu or <ANY KEY> to continue.", true);
  const std::string key = console_.readKey();
  if (isKey(key, 'M')) {
    recordIfConcluded();
    console_.runProgram(menuProgram);
  }
  return key;
}

void Hypokalemia::leaveToMenu() {
  recordIfConcluded();
  console_.leaveToMenu(menuProgram);
}

void Hypokalemia::confirmAndShowTherapy() {
  // "X" leaves as well, although the prompt does not offer it.
  if (isKey(askContinueOrMenu(), 'X')) leaveToMenu();
  console_.showScreenFile(therapyScreen);
  askRepeatOrMenu();
}

void Hypokalemia::askRepeatOrMenu() {
  recordIfConcluded();
  console_.locate(23, 1);
  console_.print("Press <M> for Main Menu or <ANY KEY> to repeat. ", true);
  const std::string& key = console_.readKey();
  if (isKey(key, 'M')) console_.runProgram(menuProgram);
  // Starting afresh by name clears every value of this run.
  console_.runProgram(thisProgram);
}

}  // namespace lytes
