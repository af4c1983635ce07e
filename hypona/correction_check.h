#pragma once
// A correction already under way, judged against its limit: the rise since
// the start value, the limit of this 24-h period and the verdict.
namespace lytes::sodium {

enum class Verdict { fallen, overTheLimit, warning, withinTheLimit };

struct CheckInput {
  bool firstDay;  // within the first 24 h of treatment
  bool highRisk;  // of osmotic demyelination
  double start;   // mmol/l, when treatment or this 24-h period began
  double now;     // mmol/l
  double hours;   // since the start value
};

struct CheckResult {
  double limit;    // 10, or 8 at high risk or after the first 24 h
  double rise;     // now - start, one decimal
  double ceiling;  // start + limit
  Verdict verdict;
  bool tooEarly;  // under 2 h: the pace cannot be judged yet
};

/// Fallen below the start; over the limit; within 2 of it, or after 2 h a
/// pace that would pass it by hour 24: a warning; else within the limit.
CheckResult checkCorrection(const CheckInput& input);

/// Above this rise both values are to be confirmed.
inline constexpr double confirmedRiseAbove = 30;

}  // namespace lytes::sodium
