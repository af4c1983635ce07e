// The check of a correction under way: the start value, the sodium now and
// the hours between, the risk of osmotic demyelination, and the verdict;
// over the limit, the re-lowering plan.
#include <string>

#include "hypona.h"
#include "number_form.h"
#include "screen_rows.h"
#include "value_line.h"

namespace lytes {

using sodium::numberText;

namespace {
constexpr const char* checkTitle = "Sodium - Correction Check";
// The rows of the result screen.
constexpr int verdictRow = 7;
constexpr int ceilingRow = 11;
}  // namespace

Hyponatremia::Closing Hyponatremia::checkCorrection() {
  correctionCheck_ = true;
  setTitle(checkTitle);
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  firstDay_ = askYesNo(rows::prompt, "Is this within the first 24 h of treatment? (Y/N)", TypedAhead::dropped);
  enterCheckValues();
  assessDemyelinationRisk(*startSodium_);
  check_ = sodium::checkCorrection({*firstDay_, risk_ != Risk::usual, *startSodium_, *sodiumNow_, *hours_});
  showCheckResult();
  if (check_->verdict == sodium::Verdict::overTheLimit) {
    askContinueOrMenu();
    enterPatient(checkTitle);
    showRelowering(*sodiumNow_, check_->ceiling);
  }
  return Closing::finalPrompt;
}

void Hyponatremia::enterCheckValues() {
  for (;;) {
    startSodium_.reset();
    sodiumNow_.reset();
    showValueScreen();
    startSodium_ = enterValue(sodium::Item::startSodium);
    showValueScreen();
    sodiumNow_ = enterValue(sodium::Item::sodiumNow);
    showValueScreen();
    if (!sodium::above(*sodiumNow_ - *startSodium_, sodium::confirmedRiseAbove)) break;
    console_.clearRows(rows::firstEntry, rows::lastEntry);
    if (askYesNo(rows::prompt, "A rise of more than 30 mmol/l. Are both values right? (Y/N)")) break;
  }
  hours_ = enterValue(sodium::Item::hours);
}

void Hyponatremia::showCheckResult() {
  conclude(Conclusion::correctionChecked);
  showValueScreen();
  console_.clearRows(rows::firstFinding, rows::lastEntry);
  const sodium::CheckResult& result = *check_;
  const std::string limit = numberText(result.limit);
  const std::string ceiling = numberText(result.ceiling);
  const std::string riseInHours = "rise " + numberText(result.rise) + " mmol/l in " + numberText(*hours_) + " h";
  switch (result.verdict) {
    case sodium::Verdict::fallen:
      printAt(verdictRow,
              "The sodium has fallen by " + numberText(-result.rise) + " mmol/l. Review fluids and the cause.");
      break;
    case sodium::Verdict::overTheLimit:
      printAt(verdictRow, "OVER THE LIMIT: " + riseInHours + "; limit " + limit + ".");
      break;
    case sodium::Verdict::warning:
      printAt(verdictRow, "WARNING: " + riseInHours + "; limit " + limit + ".");
      printAt(verdictRow + 1, "Near the limit or rising too fast: stop sodium-raising treatment.");
      printAt(verdictRow + 2, "High urine output? Desmopressin can hold sodium (expert). Sodium in 1-2 h.");
      break;
    case sodium::Verdict::withinTheLimit:
      if (result.tooEarly) printAt(verdictRow, "Too early to judge the pace; re-check within 2 h.");
      printAt(verdictRow + 1,
              "Within the limit: " + numberText(result.limit - result.rise) + " mmol/l left until hour 24.");
      break;
  }
  printAt(ceilingRow, "Ceiling: " + ceiling + " mmol/l at 24 h from the start value (limit " + limit + " mmol/l).");
  printAt(ceilingRow + 1, "Over 48 h the total must stay within 18 (16 at high risk).");
  showSafety(result.ceiling);
}

}  // namespace lytes
