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
// The ECG question under the typed potassium, and the reminder of an ECG not
// yet done on the bottom row, under the prompts of the screen it is shown on.
constexpr int ecgQuestionRow = 21;
constexpr ScreenPosition ecgQuestionAt{ecgQuestionRow, 1};
constexpr ScreenPosition ecgReminderAt{24, 1};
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
    : console_(console), pass_(console, programName, menuProgram), state_(freshPass()) {
  // Centred over 72 columns, the bar stands three columns left of centre.
  console_.setTitleWidth(72);
}

Hyperkalemia::PassState Hyperkalemia::freshPass() const { return {.labItems = LabItems(console_, hyperkalemiaForm)}; }

void Hyperkalemia::run() {
  for (;;) runPass();
}

void Hyperkalemia::runPass() {
  startPass();
  if (state_.measuredPotassium <= upperNormalPotassium) {
    // A value not confirmed is asked for again in a new pass.
    if (confirmNormalPotassium()) askShortRepeatOrMenu();
    return;
  }
  askEcg();
  if (isEmergency()) treatEmergencyFirst();
  if (askCausePresent()) {
    assessCauses();
    concludePass();
    if (offerDifferential())
      showTrueHyperkalemia();
    else if (therapyDueWithoutDifferential())
      showTherapyScreensLeft();
  } else {
    showTrueHyperkalemia();
  }
  askRepeatOrMenu();
}

void Hyperkalemia::startPass() {
  state_ = freshPass();
  pass_.begin();
  console_.setModuleTitle("Hyperkalemia");
  console_.clearScreen();
  console_.showTitleBar();
  state_.labItems.enterLabValue(measuredPotassiumItem);
  state_.measuredPotassium = state_.labItems.storedValue(measuredPotassiumItem);
}

bool Hyperkalemia::confirmNormalPotassium() {
  state_.labItems.showValueLine(measuredPotassiumItem);
  // The blanks cover the entry prompt and the typed value to the end of the row.
  const std::string question = "Is this correct? (Y/N)";
  const std::string confirmation = question + std::string(screenColumns - question.size(), ' ');
  if (console_.askChoice(confirmationAt, confirmation, true, "YN") == 'N') return false;
  if (state_.measuredPotassium <= highestHypokalemicPotassium) {
    stateHypokalemia();
  } else {
    // One sentence a row, each within 79 columns.
    const std::string firstRow = "The serum potassium concentration is within the normal range.";
    const std::string secondRow = "The patient is not hyperkalemic.";
    state_.passConclusion = firstRow + " " + secondRow;
    console_.locate(statementAt);
    console_.print(firstRow);
    console_.locate(statementAt.row + 1, statementAt.column);
    console_.print(secondRow);
  }
  concludePass();
  return true;
}

void Hyperkalemia::stateHypokalemia() {
  // A low value is no normal one: it is named as hypokalemia, one sentence
  // a row; a severe one is sent to its treatment, and one too low to be
  // likely to a repeat sample.
  struct Sentence {
    std::string text;
    bool marked = false;  // the treatment to give now
  };
  std::vector<Sentence> sentences = {
      {"The serum potassium concentration is below the normal range."},
      {"The patient is hypokalemic, not hyperkalemic."},
  };
  if (state_.measuredPotassium < severeHypokalemicPotassium)
    sentences.push_back({"Below 2.5 or with ECG change: IV K+ with ECG monitoring (see hypok).", true});
  if (state_.measuredPotassium < implausiblyLowPotassium)
    sentences.push_back({"A value this low is rarely real: repeat the sample at once."});
  state_.passConclusion.clear();
  for (std::size_t k = 0; k < sentences.size(); ++k) {
    console_.locate(statementAt.row + static_cast<int>(k), statementAt.column);
    if (sentences[k].marked)
      console_.printMarked(sentences[k].text);
    else
      console_.print(sentences[k].text);
    state_.passConclusion += (k == 0 ? "" : " ") + sentences[k].text;
  }
}

void Hyperkalemia::askEcg() {
  // The whole row, so that nothing shown under the entry stays beside it.
  console_.clearRows(ecgQuestionRow, ecgQuestionRow);
  switch (console_.askChoice(ecgQuestionAt, "12-lead ECG: changes of hyperkalemia? Y: yes; N: no; E: no ECG yet", false,
                             "YNE")) {
    case 'Y':
      state_.ecg = EcgFinding::changes;
      break;
    case 'N':
      state_.ecg = EcgFinding::noChanges;
      break;
    default:
      state_.ecg = EcgFinding::notDoneYet;
      state_.ecgReminderDue = true;
  }
}

bool Hyperkalemia::isEmergency() const {
  return state_.measuredPotassium > upperNormalPotassium &&
         (state_.measuredPotassium >= emergencyPotassium || state_.ecg == EcgFinding::changes);
}

void Hyperkalemia::treatEmergencyFirst() {
  showTherapyScreen(firstTherapyScreen);
  // The emergency and its treatment are the conclusion until the causes
  // (or true hyperkalemia) take their place.
  state_.passConclusion = "emergency treatment shown first; cause not yet assessed";
  concludePass();
  askContinueOrMenu();
}

void Hyperkalemia::showEcgReminder() {
  if (!state_.ecgReminderDue) return;
  state_.ecgReminderDue = false;
  console_.locate(ecgReminderAt);
  console_.printMarked(ecgReminder);
}

bool Hyperkalemia::askCausePresent() {
  console_.clearScreen();
  console_.showScreenFile("Highk-rd.scr");
  showEcgReminder();
  state_.causePresent = console_.askChoice(causeQuestionAt, "(Y/N)", true, "YN") == 'Y';
  return *state_.causePresent;
}

bool Hyperkalemia::offerDifferential() {
  // Whole rows, so nothing of an earlier prompt stays beside this one.
  console_.clearRows(firstPromptRow, lastPromptRow);
  console_.offerKeys({Key('Y'), Key('N')});
  return console_.askKey(offerAt, "Do you want a differential diagnosis of true hyperkalemia? (Y/N)").isLetter('Y');
}

bool Hyperkalemia::therapyDueWithoutDifferential() const {
  return state_.measuredPotassium >= moderatePotassium || state_.ecg == EcgFinding::changes ||
         (state_.cause && isRedistributionCause(state_.cause->code));
}

void Hyperkalemia::showTrueHyperkalemia() {
  console_.showScreenFile(differentialScreen);
  if (state_.cause) {
    pass_.setFact(differentialFact, "asked for");
  } else {
    // Without a cause, true hyperkalemia is the conclusion, and this screen shows it.
    state_.passConclusion = "true hyperkalemia";
    concludePass();
  }
  askContinueOrMenu();
  showTherapyScreensLeft();
}

void Hyperkalemia::showTherapyScreensLeft() {
  if (state_.therapyScreensShown == 0) {
    showTherapyScreen(firstTherapyScreen);
    askContinueOrMenu();
  }
  // The repeat prompt that follows blanks the prompt rows: only the lines
  // above them stay.
  if (state_.therapyScreensShown == 1) showTherapyScreen(secondTherapyScreen);
}

void Hyperkalemia::showTherapyScreen(std::string_view name) {
  console_.showScreenFile(name);
  showEcgReminder();
  ++state_.therapyScreensShown;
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
