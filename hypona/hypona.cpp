#include "hypona.h"

#include <string>

#include "number_form.h"
#include "numbers.h"
#include "screen_rows.h"
#include "value_line.h"

namespace lytes {

using sodium::Item;

namespace {
constexpr const char* introScreen = "NaINTRO.SCR";
// Above this glucose (mg/dl, 11.1 mmol/l) a ketoacidosis is possible.
constexpr double ketoacidosisGlucoseFrom = 200;
constexpr const char* checkGlucoseNote = "High glucose: type glucose-corrected values (+2.4 per 100 mg/dl above 100).";
}  // namespace

Hyponatremia::Hyponatremia(Console& console) : console_(console), pass_(console, programName, menuProgram) {}

void Hyponatremia::run() {
  pass_.begin();
  showScreen(introScreen);
  const char choice = askChoiceOf(rows::screenChoice,
                                  "Press <1> new assessment, <2> check a correction under way, <M> Main Menu", "12M");
  if (choice == 'M') startMenu();
  close(choice == '2' ? checkCorrection() : assessSodium());
}

Hyponatremia::Closing Hyponatremia::assessSodium() {
  setTitle("Serum Sodium");
  enterSodiumAndGlucose();
  switch (sodium::branchOf(sodium(), sodium::glucoseMgPerDl(*glucose_, glucoseUnit_), correctedSodium_)) {
    case sodium::Branch::hyperglycemicCrisis:
      showHyperglycemicCrisis();
      break;
    case sodium::Branch::hypernatremia:
      if (!sodium::above(sodium(), sodium::highestNormalSodium))
        addFinding("Normal measured sodium, but high once corrected for glucose.");
      assessHypernatremia();
      break;
    case sodium::Branch::explainedByGlucose:
      showExplainedByGlucose();
      break;
    case sodium::Branch::normalRange:
      showNormalRange();
      return Closing::shortPrompt;
    case sodium::Branch::hyponatremia:
      // From 200 mg/dl a ketoacidosis is possible whatever the sodium.
      if (sodium::above(sodium::glucoseMgPerDl(*glucose_, glucoseUnit_), ketoacidosisGlucoseFrom))
        addFinding("Low sodium remains after glucose correction: check ketones, pH, K+ (DKA/HHS?).");
      else if (glucoseAboveCorrection())
        addFinding("A low sodium remains after correction for glucose.");
      assessHyponatremia();
      break;
  }
  return Closing::finalPrompt;
}

void Hyponatremia::close(Closing closing) {
  pass_.close();
  const int row = closing == Closing::finalPrompt ? rows::finalPrompt : rows::shortClosing;
  if (console_.askMenuOr({row, 1}, menuOrRepeatPrompt, true, {{'M', MenuOr::menu}}, MenuOr::again) == MenuOr::menu)
    startMenu();
  // Starting afresh by name clears every value of this pass.
  console_.runProgram(programName);
}

void Hyponatremia::askContinueOrMenu() {
  // Every key but "M" goes on, "X" too.
  if (console_.askMenuOr({rows::continuePrompt, 1}, menuOrContinuePrompt, true, {{'M', MenuOr::menu}}, MenuOr::goOn) ==
      MenuOr::menu)
    startMenu();
}

void Hyponatremia::startMenu() {
  pass_.close();
  console_.startMenu(menuProgram);
}

bool Hyponatremia::askYesNo(int row, std::string_view question, TypedAhead typedAhead) {
  return askChoiceOf(row, question, "YN", typedAhead) == 'Y';
}

char Hyponatremia::askChoiceOf(int row, std::string_view prompt, std::string_view keys, TypedAhead typedAhead) {
  if (typedAhead == TypedAhead::dropped) console_.discardTypedAhead();
  // The cursor waits beside the prompt.
  return console_.askChoice({row, 1}, prompt, false, keys);
}

void Hyponatremia::printAt(int row, std::string_view text) {
  console_.locate(row, 1);
  console_.print(text);
}

void Hyponatremia::printMarkedAt(int row, std::string_view text) {
  console_.locate(row, 1);
  console_.printMarked(text);
}

void Hyponatremia::printHeading(int row, std::string_view heading) {
  console_.locate(row, 1);
  console_.printInverse(heading);
}

void Hyponatremia::showValueLine(Item item, double value) {
  printAt(sodium::valueItem(item).row, sodium::valueLine(item, value));
}

void Hyponatremia::showValueScreen() {
  console_.clearScreen();
  console_.showTitleBar();
  if (correctionCheck_) {
    if (startSodium_) showValueLine(Item::startSodium, *startSodium_);
    if (sodiumNow_) showValueLine(Item::sodiumNow, *sodiumNow_);
    if (hours_) showValueLine(Item::hours, *hours_);
    printAt(rows::firstFinding, checkGlucoseNote);
    return;
  }
  if (sodium_) showValueLine(Item::serumSodium, *sodium_);
  if (glucose_) {
    const bool mgPerDl = glucoseUnit_ == sodium::GlucoseUnit::mgPerDl;
    const std::string other = numberText(sodium::glucoseInOtherUnit(*glucose_, glucoseUnit_), sentenceForm);
    printAt(rows::glucose,
            sodium::valueLine("glucose", *glucose_,
                              mgPerDl ? "mg/dl (= " + other + " mmol/l)" : "mmol/l (= " + other + " mg/dl)"));
  }
  if (correctedSodium_)
    printAt(rows::correctedSodium, sodium::valueLine("sodium, glucose-corrected", *correctedSodium_, "mmol/l"));
  if (serumOsmolality_) showValueLine(Item::serumOsmolality, *serumOsmolality_);
  if (urineOsmolality_) showValueLine(Item::urineOsmolality, *urineOsmolality_);
  if (urineSodium_) showValueLine(Item::urineSodium, *urineSodium_);
  int row = rows::firstFinding;
  // Never more than three in a pass; the newest are kept if ever there are more.
  const std::size_t shown = static_cast<std::size_t>(rows::lastFinding - rows::firstFinding + 1);
  const std::size_t first = findings_.size() > shown ? findings_.size() - shown : 0;
  for (std::size_t k = first; k < findings_.size(); ++k) printAt(row++, findings_[k]);
}

}  // namespace lytes
