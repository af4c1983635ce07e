#include "hyperk.h"

#include <string>
#include <vector>

namespace lytes {

namespace {
// Below this (meq/l) a measured potassium is more often a sampling error
// than the patient's.
constexpr double implausiblyLowPotassium = 1.5;
// The normal-range or low-potassium statement, one sentence a row.
constexpr ScreenPosition statementAt{15, 1};
constexpr ScreenPosition confirmationAt{20, 1};
// The screen's own question ends before column 16 of row 3.
constexpr ScreenPosition causeQuestionAt{3, 16};
// The rows of the closing prompts, blanked whole before them.
constexpr int firstPromptRow = 17;
constexpr int lastPromptRow = 23;
constexpr ScreenPosition offerAt{17, 1};
constexpr ScreenPosition repeatPromptAt{20, 11};
constexpr ScreenPosition shortRepeatPromptAt{20, 1};
constexpr ScreenPosition continuePromptAt{23, 7};
}  // namespace

Hyperkalemia::Hyperkalemia(Console& console)
    : console_(console), pass_(console, programName, menuProgram), labItems(console, hyperkalemiaForm) {
  // Centred over 72 columns, the bar stands three columns left of centre.
  console_.setTitleWidth(72);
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
  if (causePresent) {
    assessCauses();
    concludePass();
  }
  if (!causePresent || offerTrueHyperkalemia()) showTrueHyperkalemia();
  askRepeatOrMenu();
}

void Hyperkalemia::startPass() {
  pass_.begin();
  console_.setModuleTitle("Hyperkalemia");
  console_.clearScreen();
  findingText.clear();
  console_.showTitleBar();
  labItems.initLabItems();
  cause.reset();
  passConclusion.clear();
  urgencyLine.clear();
  emergencyShown = false;
  therapyScreensShown = 0;

  labItems.enterLabValue(measuredPotassiumItem);
  measuredPotassium = labItems.storedValue(measuredPotassiumItem);
}

bool Hyperkalemia::confirmNormalPotassium() {
  labItems.showValueLine(measuredPotassiumItem);
  // The blanks cover the entry prompt and the typed value to the end of the row.
  const std::string question = "Is this correct? (Y/N)";
  const std::string confirmation = question + std::string(screenColumns - question.size(), ' ');
  if (console_.askChoice(confirmationAt, confirmation, true, "YN") == 'N') return false;
  if (measuredPotassium <= highestHypokalemicPotassium) {
    stateHypokalemia();
  } else {
    passConclusion = "The serum potassium concentration is within the normal range. The patient is not hyperkalemic.";
    console_.locate(statementAt);
    console_.print(passConclusion);
  }
  concludePass();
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
    console_.locate(statementAt.row + static_cast<int>(k), statementAt.column);
    console_.print(sentences[k]);
    passConclusion += (k == 0 ? "" : " ") + sentences[k];
  }
}

bool Hyperkalemia::askCausePresent() {
  console_.clearScreen();
  console_.showScreenFile("Highk-rd.scr");
  return console_.askChoice(causeQuestionAt, "(Y/N)", true, "YN") == 'Y';
}

bool Hyperkalemia::offerTrueHyperkalemia() {
  // Whole rows, so nothing of an earlier prompt stays beside this one.
  console_.clearRows(firstPromptRow, lastPromptRow);
  console_.offerKeys({"Y", "N"});
  return isKey(console_.askKey(offerAt, "Do you want a differential diagnosis and therapy of true hyperkalemia? (Y/N)"),
               'Y');
}

void Hyperkalemia::showTrueHyperkalemia() {
  console_.showScreenFile(differentialScreen);
  if (cause) {
    pass_.setFact(differentialFact, "asked for");
  } else {
    // Without a cause, true hyperkalemia is the conclusion, and this screen shows it.
    passConclusion = "true hyperkalemia";
    concludePass();
  }
  askContinueOrMenu();
  showTherapyScreen("Highkrx1.scr");
  askContinueOrMenu();
  // The repeat prompt that follows blanks the prompt rows: only the lines
  // above them stay.
  showTherapyScreen("Highkrx2.scr");
}

void Hyperkalemia::showTherapyScreen(std::string_view name) {
  console_.showScreenFile(name);
  ++therapyScreensShown;
  pass_.setSummary(passSummary());
}

void Hyperkalemia::askRepeatOrMenu() {
  pass_.close();
  // Whole rows, so nothing of an earlier prompt stays beside this one.
  console_.clearRows(firstPromptRow, lastPromptRow);
  if (console_.askMenuOr(repeatPromptAt, menuOrRepeatPrompt, false, {{'M', MenuOr::menu}}, MenuOr::again) ==
      MenuOr::menu)
    startMenu();
}

void Hyperkalemia::askShortRepeatOrMenu() {
  pass_.close();
  if (console_.askMenuOr(shortRepeatPromptAt, menuOrRepeatPrompt, true, {{'M', MenuOr::menu}}, MenuOr::again) ==
      MenuOr::menu)
    startMenu();
}

void Hyperkalemia::askContinueOrMenu() {
  // The cursor waits one blank past the prompt.
  if (console_.askMenuOr(continuePromptAt, std::string(menuOrContinuePrompt) + " ", false, {{'M', MenuOr::menu}},
                         MenuOr::goOn) == MenuOr::menu)
    startMenu();
}

void Hyperkalemia::startMenu() {
  pass_.close();
  console_.startMenu(menuProgram);
}

void Hyperkalemia::concludePass() { pass_.conclude(passFacts(), passSummary()); }

}  // namespace lytes
