// A correction under way: the limit of the period, the rise and the verdict
// at each of its boundaries.
#include "correction_check.h"

#include <gtest/gtest.h>

namespace lytes::sodium {
namespace {

const char* nameOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::fallen:
      return "fallen";
    case Verdict::overTheLimit:
      return "over the limit";
    case Verdict::warning:
      return "warning";
    case Verdict::withinTheLimit:
      return "within the limit";
  }
  return "?";
}

TEST(CorrectionCheck, VerdictAtEachBoundary) {
  struct Case {
    bool firstDay;
    double start;
    double now;
    double hours;
    bool highRisk;
    double limit;
    double rise;
    Verdict verdict;
    bool tooEarly;
  };
  const Case cases[] = {
      {true, 125, 123, 6, false, 10, -2, Verdict::fallen, false},
      {true, 118, 119, 1, false, 10, 1, Verdict::withinTheLimit, true},
      {true, 118, 121, 12, false, 10, 3, Verdict::withinTheLimit, false},
      {true, 120, 125, 12, false, 10, 5, Verdict::withinTheLimit, false},  // pace exactly 10 in 24 h
      {true, 120, 125.1, 12, false, 10, 5.1, Verdict::warning, false},     // just faster
      {true, 120, 127, 1.5, false, 10, 7, Verdict::withinTheLimit, true},
      {true, 120, 127, 1.9, false, 10, 7, Verdict::withinTheLimit, true},  // h just under 2
      {true, 120, 127, 2, false, 10, 7, Verdict::warning, false},          // from 2 h the pace counts
      {true, 120, 127.9, 20, false, 10, 7.9, Verdict::withinTheLimit, false},
      {true, 120, 128, 20, false, 10, 8, Verdict::warning, false},   // L - 2
      {true, 120, 130, 24, false, 10, 10, Verdict::warning, false},  // L
      {true, 120, 130.1, 24, false, 10, 10.1, Verdict::overTheLimit, false},
      {true, 118, 118, 4, false, 10, 0, Verdict::withinTheLimit, false},
      {true, 118, 124, 24, true, 8, 6, Verdict::warning, false},  // high risk: L - 2 is 6
      {true, 118, 126.1, 24, true, 8, 8.1, Verdict::overTheLimit, false},
      {false, 128, 133, 20, false, 8, 5, Verdict::withinTheLimit, false},  // a later day: 8
      {false, 128, 136.1, 20, false, 8, 8.1, Verdict::overTheLimit, false},
      {true, 118.3, 121.4, 12, false, 10, 3.1, Verdict::withinTheLimit, false},  // rise rounded when computed
  };
  for (const Case& c : cases) {
    const CheckResult result = checkCorrection({c.firstDay, c.highRisk, c.start, c.now, c.hours});
    const std::string where =
        std::to_string(c.start) + " to " + std::to_string(c.now) + " in " + std::to_string(c.hours) + " h";
    EXPECT_EQ(result.limit, c.limit) << where;
    EXPECT_EQ(result.rise, c.rise) << where;
    EXPECT_EQ(result.ceiling, c.start + c.limit) << where;
    EXPECT_STREQ(nameOf(result.verdict), nameOf(c.verdict)) << where;
    EXPECT_EQ(result.tooEarly, c.tooEarly) << where;
  }
}

}  // namespace
}  // namespace lytes::sodium
