// acidbase's roundings and number texts: the snapped 0.495 rule at tenths
// and hundredths, which a plain rounding gets wrong at the edges the
// verdicts are decided on.
#include <gtest/gtest.h>

#include "acidbase_numbers.h"

namespace lytes::acidbase {
namespace {

TEST(Round1, SnapsBinaryErrorBeforeTheRule) {
  struct Case {
    double raw;
    double shown;
  };
  const Case cases[] = {
      {1.5 * 6.3 + 8 - 2, 15.5},  // Winter's low edge: its double lies just below 15.45
      {140 - 106 - 22.1, 11.9},   // 11.899999999999999
      {132 - 98 - 6.3, 27.7},     // 27.700000000000003
      {9.75, 9.8},                // AG 10 corrected for 41 g/l
      {2.7495, 2.7},              // 0.495 itself rounds down
      {2.7495000000000003, 2.7},  // and within the tolerance of it
      {2.74951, 2.8},
      {-0.05, -0.1},  // the rule on |x|, the sign kept
      {0.04, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(round1(c.raw), c.shown) << c.raw;
}

TEST(Round2, IsTheSameRuleAtHundredths) {
  struct Case {
    double raw;
    double shown;
  };
  const Case cases[] = {
      {15.7 / 17.7, 0.89},                // 0.8870056497175142
      {(1.5 * 7.3 + 8 + 2) / 7.5, 2.79},  // 2.7933333333333334 kPa
      {7.625541087177485, 7.63},
      {0.10000000000000053, 0.1},
      {0.03399999999999981, 0.03},
      {0.10500000000000043, 0.11},
      {0.14999999999999947, 0.15},
      {0.12495, 0.12},
      {0.12496, 0.13},
      {407.0 / 203, 2},     // 2.004926...
      {403.0 / 201, 2.01},  // 2.004975...: above 0.495
      {-0.125, -0.13},
  };
  for (const Case& c : cases) EXPECT_EQ(round2(c.raw), c.shown) << c.raw;
}

TEST(Below, AndAboveIgnoreDifferencesUnderTheTolerance) {
  EXPECT_FALSE(below(0.7 + 0.1, 0.8));  // 0.7999999999999999
  EXPECT_TRUE(below(0.79, 0.8));
  EXPECT_FALSE(above(5.8000000000000007, 5.8));
  EXPECT_TRUE(above(5.81, 5.8));
  EXPECT_TRUE(atLeast(0.7 + 0.1, 0.8));
  EXPECT_TRUE(atMost(0.1 + 0.2, 0.3));
}

TEST(NumberText, HasAZeroBeforeThePointAndNoTrailingZero) {
  EXPECT_EQ(shownText(0.89), "0.89");
  EXPECT_EQ(shownText(-0.4), "-0.4");
  EXPECT_EQ(shownText(12), "12");
  EXPECT_EQ(shownText(27.7), "27.7");
  EXPECT_EQ(shownText(-0.0), "0");
  EXPECT_EQ(shownText(4800), "4800");
}

TEST(NumberText, ShowsATypedPhWithAtLeastTwoDecimals) {
  EXPECT_EQ(pHText(7.2), "7.20");
  EXPECT_EQ(pHText(7), "7.00");
  EXPECT_EQ(pHText(7.215), "7.215");
  EXPECT_EQ(pHText(7.16), "7.16");
  EXPECT_EQ(pHText(6.5), "6.50");
}

TEST(NumberText, ShowsAComputedPhAndTheDifferenceWithExactlyTwo) {
  EXPECT_EQ(twoDecimalsText(7.4), "7.40");
  EXPECT_EQ(twoDecimalsText(0.1), "0.10");
  EXPECT_EQ(twoDecimalsText(0), "0.00");
  EXPECT_EQ(twoDecimalsText(8.28), "8.28");
  EXPECT_EQ(twoDecimalsText(7), "7.00");
}

}  // namespace
}  // namespace lytes::acidbase
