#include "hyperk.h"

#include <string>
#include <vector>

#include "terminal.h"

namespace lytes {

namespace {
const std::string repeatPrompt = "Press <M> for Main Menu or <ANY KEY> to repeat. ";
const std::string continuePrompt = "Press <M> for Main Menu or <ANY KEY> to continue. ";
}  // namespace

Hyperkalemia::Hyperkalemia(Console& programConsole)
    : console(programConsole), labItems(programConsole, hyperkalemiaForm) {
  console.moduleTitle = "Hyperkalemia";
  // Centred over 72 columns, the bar stands three columns left of centre.
  console.titleWidth = 72;
  console.keepConcludedPassReady("hyperk", [this] { return concludedFacts(); });
}

void Hyperkalemia::run() {
  for (;;) startPass();
}

void Hyperkalemia::startPass() {
  console.moduleTitle = "Hyperkalemia";
  console.clearScreen();
  findingText.clear();
  conclusionText.clear();
  console.showTitleBar();
  labItems.initLabItems();
  correctedPotassium = 0;
  correctedPotassiumEstimated = true;
  causeCode = 0;
  passConclusion.clear();
  recorded_ = false;
  console.screensShown.clear();

  labItems.enterLabValue(measuredPotassiumItem);
  measuredPotassium = labItems.storedValue(measuredPotassiumItem);
  if (measuredPotassium <= upperNormalPotassium) {
    confirmNormalPotassium();
    return;
  }

  console.clearScreen();
  console.showScreenFile("Highk-rd.scr");
  if (console.askChoice(3, 16, "(Y/N)", true, "YN") == 'Y') {
    assessCauses();
  } else {
    passConclusion = "true hyperkalemia";
    showTrueHyperkalemia();
  }
}

void Hyperkalemia::confirmNormalPotassium() {
  labItems.showValueLine(measuredPotassiumItem, 3);
  // The blanks cover the entry prompt and the typed value to the end of the row.
  const std::string question = "Is this correct? (Y/N)";
  const std::string confirmation = question + std::string(screenColumns - question.size(), ' ');
  if (console.askChoice(20, 1, confirmation, true, "YN") == 'N') return;
  if (measuredPotassium <= highestHypokalemicPotassium) {
    stateHypokalemia();
  } else {
    passConclusion = "The serum potassium concentration is within the normal range. The patient is not hyperkalemic.";
    console.locate(15, 1);
    console.print(passConclusion);
  }
  askShortRepeatOrMenu();
}

void Hyperkalemia::stateHypokalemia() {
  // A low value is no normal one: it is named as hypokalemia, one sentence
  // a row, and a severe one is sent to its treatment.
  std::vector<std::string> sentences = {
      "The serum potassium concentration is below the normal range.",
      "The patient is hypokalemic, not hyperkalemic.",
  };
  if (measuredPotassium < severeHypokalemicPotassium)
    sentences.push_back("Below 2.5 or with ECG change: IV K+ with ECG monitoring (see hypok).");
  passConclusion.clear();
  for (std::size_t k = 0; k < sentences.size(); ++k) {
    console.locate(15 + static_cast<int>(k), 1);
    console.print(sentences[k]);
    passConclusion += (k == 0 ? "" : " ") + sentences[k];
  }
}

void Hyperkalemia::askRepeatOrMenu() {
  recordIfConcluded();
  // Whole rows, so nothing of an earlier prompt stays beside this one.
  console.clearRows(17, 23);
  console.locate(20, 11);
  console.print(repeatPrompt);
  if (isKey(console.readKey(), 'M')) startMenu();
}

void Hyperkalemia::askShortRepeatOrMenu() {
  recordIfConcluded();
  console.locate(20, 1);
  console.print(repeatPrompt, true);
  if (isKey(console.readKey(), 'M')) startMenu();
}

void Hyperkalemia::askContinueOrMenu() {
  console.locate(23, 7);
  console.print(continuePrompt);
  if (isKey(console.readKey(), 'M')) startMenu();
}

void Hyperkalemia::startMenu() {
  recordIfConcluded();
  console.runProgram("orla");
}

}  // namespace lytes
