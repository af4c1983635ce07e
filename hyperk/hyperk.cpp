#include "hyperk.h"

#include <string>
#include <vector>

namespace lytes {

namespace {
// Below this (meq/l) a measured potassium is more often a sampling error
// than the patient's.
constexpr double implausiblyLowPotassium = 1.5;
// The rows of the closing prompts, blanked whole before them.
constexpr int firstPromptRow = 17;
constexpr int lastPromptRow = 23;
}  // namespace

Hyperkalemia::Hyperkalemia(Console& console) : console_(console), labItems(console, hyperkalemiaForm) {
  // Centred over 72 columns, the bar stands three columns left of centre.
  console_.setTitleWidth(72);
  console_.keepConcludedPassReady(programName, [this] { return concludedFacts(); });
}

void Hyperkalemia::run() {
  for (;;) runPass();
}

void Hyperkalemia::runPass() {
  startPass();
  if (measuredPotassium <= upperNormalPotassium) {
    // A value not confirmed is asked for again in a new pass.
    if (confirmNormalPotassium()) askShortRepeatOrMenu();
    return;
  }
  const bool causePresent = askCausePresent();
  if (causePresent)
    assessCauses();
  else
    passConclusion = "true hyperkalemia";
  if (!causePresent || offerTrueHyperkalemia()) showTrueHyperkalemia();
  askRepeatOrMenu();
}

void Hyperkalemia::startPass() {
  console_.setModuleTitle("Hyperkalemia");
  console_.clearScreen();
  findingText.clear();
  console_.showTitleBar();
  labItems.initLabItems();
  cause.reset();
  passConclusion.clear();
  urgencyLine.clear();
  recorded_ = false;
  console_.forgetScreensShown();

  labItems.enterLabValue(measuredPotassiumItem);
  measuredPotassium = labItems.storedValue(measuredPotassiumItem);
}

bool Hyperkalemia::confirmNormalPotassium() {
  labItems.showValueLine(measuredPotassiumItem);
  // The blanks cover the entry prompt and the typed value to the end of the row.
  const std::string question = "Is this correct? (Y/N)";
  const std::string confirmation = question + std::string(screenColumns - question.size(), ' ');
  if (console_.askChoice(20, 1, confirmation, true, "YN") == 'N') return false;
  if (measuredPotassium <= highestHypokalemicPotassium) {
    stateHypokalemia();
  } else {
    passConclusion = "The serum potassium concentration is within the normal range. The patient is not hyperkalemic.";
    console_.locate(15, 1);
    console_.print(passConclusion);
  }
  return true;
}

void Hyperkalemia::stateHypokalemia() {
  // A low value is no normal one: it is named as hypokalemia, one sentence
  // a row; a severe one is sent to its treatment, and one too low to be
  // likely to a repeat sample.
  std::vector<std::string> sentences = {
      "The serum potassium concentration is below the normal range.",
      "The patient is hypokalemic, not hyperkalemic.",
  };
  if (measuredPotassium < severeHypokalemicPotassium)
    sentences.push_back("Below 2.5 or with ECG change: IV K+ with ECG monitoring (see hypok).");
  if (measuredPotassium < implausiblyLowPotassium)
    sentences.push_back("A value this low is rarely real: repeat the sample at once.");
  passConclusion.clear();
  for (std::size_t k = 0; k < sentences.size(); ++k) {
    console_.locate(15 + static_cast<int>(k), 1);
    console_.print(sentences[k]);
    passConclusion += (k == 0 ? "" : " ") + sentences[k];
  }
}

bool Hyperkalemia::askCausePresent() {
  console_.clearScreen();
  console_.showScreenFile("Highk-rd.scr");
  return console_.askChoice(3, 16, "(Y/N)", true, "YN") == 'Y';
}

bool Hyperkalemia::offerTrueHyperkalemia() {
  // Whole rows, so nothing of an earlier prompt stays beside this one.
  console_.clearRows(firstPromptRow, lastPromptRow);
  console_.offerKeys({"Y", "N"});
  return isKey(console_.askKey(17, 1, "Do you want a differential diagnosis and therapy of true hyperkalemia? (Y/N)"),
               'Y');
}

void Hyperkalemia::askRepeatOrMenu() {
  recordIfConcluded();
  // Whole rows, so nothing of an earlier prompt stays beside this one.
  console_.clearRows(firstPromptRow, lastPromptRow);
  if (isKey(console_.askKey(20, 11, menuOrRepeatPrompt), 'M')) startMenu();
}

void Hyperkalemia::askShortRepeatOrMenu() {
  recordIfConcluded();
  if (isKey(console_.askKey(20, 1, menuOrRepeatPrompt, true), 'M')) startMenu();
}

void Hyperkalemia::askContinueOrMenu() {
  // The cursor waits one blank past the prompt.
  if (isKey(console_.askKey(23, 7, std::string(menuOrContinuePrompt) + " "), 'M')) startMenu();
}

void Hyperkalemia::startMenu() {
  recordIfConcluded();
  console_.runProgram(menuProgram);
}

}  // namespace lytes
