// The check of a correction under way: the start value, the sodium now and
// the hours between, the risk of osmotic demyelination, and the verdict;
// over the limit, the re-lowering plan.
#include <string>
#include <vector>

#include "hypona.h"
#include "number_form.h"
#include "numbers.h"
#include "screen_rows.h"
#include "value_line.h"

namespace lytes {

namespace {
constexpr const char* checkTitle = "Sodium - Correction Check";
// The rows of the result screen.
constexpr int verdictRow = 7;
constexpr int adviceRow = 8;
constexpr int ceilingRow = 11;
// Under the safety rows, over the final prompt.
constexpr int symptomsQuestionRow = 21;
}  // namespace

Hyponatremia::Closing Hyponatremia::checkCorrection() {
  SodiumPass& pass = state_;
  pass.correctionCheck = true;
  setTitle(checkTitle);
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  pass.firstDay = askYesNo(rows::prompt, "Is this within the first 24 h of treatment? (Y/N)", TypedAhead::dropped);
  enterCheckValues();
  pass.risk = assessDemyelinationRisk(*pass.startSodium);
  pass.check = sodium::checkCorrection(
      {*pass.firstDay, pass.risk != Risk::usual, *pass.startSodium, *pass.sodiumNow, *pass.hours});
  showCheckResult();
  if (pass.check->verdict == sodium::Verdict::warning) showWarningAdvice();
  if (pass.check->verdict == sodium::Verdict::overTheLimit) {
    askContinueOrMenu();
    enterPatient(checkTitle);
    showRelowering(*pass.sodiumNow, pass.check->ceiling);
  }
  return Closing::finalPrompt;
}

void Hyponatremia::enterCheckValues() {
  SodiumPass& pass = state_;
  for (;;) {
    pass.startSodium.reset();
    pass.sodiumNow.reset();
    showValueScreen();
    pass.startSodium = enterValue(sodium::Item::startSodium);
    showValueScreen();
    pass.sodiumNow = enterValue(sodium::Item::sodiumNow);
    showValueScreen();
    if (!sodium::above(*pass.sodiumNow - *pass.startSodium, sodium::confirmedRiseAbove)) break;
    console_.clearRows(rows::firstEntry, rows::lastEntry);
    if (askYesNo(rows::prompt, "A rise of more than 30 mmol/l. Are both values right? (Y/N)")) break;
  }
  pass.hours = enterValue(sodium::Item::hours);
}

void Hyponatremia::showCheckResult() {
  conclude(Conclusion::correctionChecked);
  showValueScreen();
  console_.clearRows(rows::firstFinding, rows::lastEntry);
  const sodium::CheckResult& result = *state_.check;
  const std::string limit = numberText(result.limit, sentenceForm);
  const std::string ceiling = numberText(result.ceiling, sentenceForm);
  const std::string riseInHours =
      "rise " + numberText(result.rise, sentenceForm) + " mmol/l in " + numberText(*state_.hours, sentenceForm) + " h";
  switch (result.verdict) {
    case sodium::Verdict::fallen:
      printAt(verdictRow, "The sodium has fallen by " + numberText(-result.rise, sentenceForm) +
                              " mmol/l. Review fluids and the cause.");
      break;
    case sodium::Verdict::overTheLimit:
      printMarkedAt(verdictRow, "OVER THE LIMIT: " + riseInHours + "; limit " + limit + ".");
      printMarkedAt(adviceRow, "STOP all sodium-raising treatment now; the re-lowering plan follows.");
      break;
    case sodium::Verdict::warning:
      // Its advice follows the question of the symptoms.
      printMarkedAt(verdictRow, "WARNING: " + riseInHours + "; limit " + limit + ".");
      break;
    case sodium::Verdict::withinTheLimit:
      if (result.tooEarly) printAt(verdictRow, "Too early to judge the pace; re-check within 2 h.");
      printAt(verdictRow + 1, "Within the limit: " + numberText(result.limit - result.rise, sentenceForm) +
                                  " mmol/l left until hour 24.");
      break;
  }
  printMarkedAt(ceilingRow,
                "Ceiling: " + ceiling + " mmol/l at 24 h from the start value (limit " + limit + " mmol/l).");
  printAt(ceilingRow + 1, "Over 48 h the total must stay within 18 (16 at high risk).");
  showSafety(result.ceiling);
}

void Hyponatremia::showWarningAdvice() {
  // Severe symptoms that persist are treated on, to the emergency regimen's
  // own stop: a warning is no reason to leave them. A sodium that has
  // reached that stop ends 3% all the same.
  SodiumPass& pass = state_;
  if (*pass.firstDay) {
    pass.severeSymptomsStill =
        askYesNo(symptomsQuestionRow, "Are severe symptoms still present (vomiting, seizures, coma)? (Y/N)",
                 TypedAhead::dropped);
    console_.clearRows(symptomsQuestionRow, symptomsQuestionRow);
  }
  struct AdviceRow {
    std::string text;
    bool marked;
  };
  std::vector<AdviceRow> advice;
  if (pass.severeSymptomsStill == true) {
    const double stop = sodium::emergencyStop(*pass.startSodium, pass.check->limit);
    const std::string stopText = numberText(stop, sentenceForm);
    if (sodium::below(*pass.sodiumNow, stop))
      advice = {{"Not better: 3% on, about +1 mmol/l per hour; stop at " + stopText + " at the latest,", true},
                {"or as soon as the symptoms improve; sodium every 4 h, with an expert.", true}};
    else
      advice = {{"Stop 3% now: the sodium has reached its stop of " + stopText + " mmol/l.", true},
                {"Sodium every 2-4 h, with an expert; look for another cause of the symptoms.", false}};
  } else {
    advice = {{"Near the limit or rising too fast: stop sodium-raising treatment.", false},
              {"High urine output? Desmopressin can hold sodium (expert). Sodium in 1-2 h.", false}};
  }
  int row = adviceRow;
  for (const AdviceRow& line : advice) {
    if (line.marked)
      printMarkedAt(row++, line.text);
    else
      printAt(row++, line.text);
    pass.warningAdvice.push_back(line.text);
  }
  updateRecord();
}

}  // namespace lytes
