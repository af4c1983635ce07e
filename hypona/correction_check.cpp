#include "correction_check.h"

#include "correction_limits.h"
#include "number_form.h"

namespace lytes::sodium {

namespace {
constexpr double warningWithin = 2;
constexpr double paceJudgedFromHours = 2;
constexpr double hoursInADay = 24;
}  // namespace

CheckResult checkCorrection(const CheckInput& input) {
  CheckResult result{};
  result.limit = input.firstDay ? firstDayLimit(input.highRisk) : laterDayLimit;
  result.rise = round1(input.now - input.start);
  result.ceiling = input.start + result.limit;
  const bool paceJudged = !below(input.hours, paceJudgedFromHours);
  result.tooEarly = !paceJudged;
  if (below(result.rise, 0))
    result.verdict = Verdict::fallen;
  else if (above(result.rise, result.limit))
    result.verdict = Verdict::overTheLimit;
  else if (!below(result.rise, result.limit - warningWithin) ||
           (paceJudged && above(result.rise * hoursInADay, result.limit * input.hours)))
    result.verdict = Verdict::warning;
  else
    result.verdict = Verdict::withinTheLimit;
  return result;
}

}  // namespace lytes::sodium
