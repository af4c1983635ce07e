#include "hypona.h"

#include <string>
#include <vector>

#include "number_form.h"
#include "numbers.h"
#include "pass_facts.h"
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
  // Starting again is a turn of this loop, with values made fresh.
  for (;;) runPass();
}

void Hyponatremia::runPass() {
  state_ = SodiumPass{};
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
  const double glucoseMgPerDl = state_.glucose->mgPerDl;
  switch (sodium::branchOf(state_.sodium(), glucoseMgPerDl, state_.correctedSodium)) {
    case sodium::Branch::hyperglycemicCrisis:
      showHyperglycemicCrisis();
      break;
    case sodium::Branch::hypernatremia:
      if (!sodium::above(state_.sodium(), sodium::highestNormalSodium))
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
      if (sodium::above(glucoseMgPerDl, ketoacidosisGlucoseFrom))
        addFinding("Low sodium remains after glucose correction: check ketones, pH, K+ (DKA/HHS?).");
      else if (state_.glucoseAboveCorrection())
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
}

void Hyponatremia::conclude(Conclusion conclusion) {
  state_.conclusion = conclusion;
  pass_.conclude(passFacts(state_), passSummary(state_));
}

void Hyponatremia::withdrawConclusion() {
  state_.conclusion.reset();
  pass_.withdraw();
}

void Hyponatremia::updateRecord() {
  if (state_.conclusion) pass_.conclude(passFacts(state_), passSummary(state_));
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
  const SodiumPass& pass = state_;
  if (pass.correctionCheck) {
    if (pass.startSodium) showValueLine(Item::startSodium, *pass.startSodium);
    if (pass.sodiumNow) showValueLine(Item::sodiumNow, *pass.sodiumNow);
    if (pass.hours) showValueLine(Item::hours, *pass.hours);
    printAt(rows::firstFinding, checkGlucoseNote);
    return;
  }
  if (pass.serumSodium) showValueLine(Item::serumSodium, *pass.serumSodium);
  if (pass.glucose) {
    const bool mgPerDl = pass.glucose->unit == sodium::GlucoseUnit::mgPerDl;
    const std::string other = numberText(pass.glucose->inOtherUnit, sentenceForm);
    printAt(rows::glucose,
            sodium::valueLine("glucose", pass.glucose->typed,
                              mgPerDl ? "mg/dl (= " + other + " mmol/l)" : "mmol/l (= " + other + " mg/dl)"));
  }
  if (pass.correctedSodium)
    printAt(rows::correctedSodium, sodium::valueLine("sodium, glucose-corrected", *pass.correctedSodium, "mmol/l"));
  if (pass.serumOsmolality) showValueLine(Item::serumOsmolality, *pass.serumOsmolality);
  if (pass.urineOsmolality) showValueLine(Item::urineOsmolality, *pass.urineOsmolality);
  if (pass.urineSodium) showValueLine(Item::urineSodium, *pass.urineSodium);
  int row = rows::firstFinding;
  // Never more than three in a pass; the newest are kept if ever there are more.
  const std::vector<std::string>& findings = pass.findings;
  const std::size_t shown = static_cast<std::size_t>(rows::lastFinding - rows::firstFinding + 1);
  const std::size_t first = findings.size() > shown ? findings.size() - shown : 0;
  for (std::size_t k = first; k < findings.size(); ++k) printAt(row++, findings[k]);
}

}  // namespace lytes
