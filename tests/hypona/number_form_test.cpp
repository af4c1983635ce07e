// hypona's rounding and number text: the snapped 0.495 rule, volumes cut
// down, and numbers written with a zero before the point.
#include "number_form.h"

#include <gtest/gtest.h>

#include "numbers.h"

namespace lytes::sodium {
namespace {

TEST(Round1, SnapsTheComputedValueToATenthBeforeTheRule) {
  struct Case {
    double raw;
    double shown;
  };
  const Case cases[] = {
      {2.4 * 9, 21.6},                // 21.599999999999998: a glucose term
      {31 * 0.6, 18.6},               // 18.599999999999998: a body water
      {42 * (149.0 / 140 - 1), 2.7},  // 2.6999999999999997: a free water deficit
      {2.7495000000000003, 2.7},      // a re-lowering fall of exactly 2.7495
      {2.7495, 2.7},                  // 0.495 itself rounds down
      {2.74951, 2.8},                 // above 0.495 by more than the tolerance
      {1.3779, 1.4},
      {1.3449, 1.3},
      {6, 6},
      {0.04, 0},
      {0.0496, 0.1},
      {-3.72, -3.7},
      {-3.7496, -3.8},  // the sign is kept, the rule is on |x|
      {129.6048, 129.6},
      {135.4, 135.4},
  };
  for (const Case& c : cases) EXPECT_EQ(round1(c.raw), c.shown) << c.raw;
}

TEST(CutDown, NeverRoundsAVolumeUp) {
  EXPECT_EQ(cutDown(2687.5, 10), 2680);
  EXPECT_EQ(cutDown(1806.45, 10), 1800);
  EXPECT_EQ(cutDown(2819.999999999999, 10), 2820);  // a multiple within the tolerance
  EXPECT_EQ(cutDown(699.9999999999999, 1), 700);
  EXPECT_EQ(cutDown(2499, 1), 2499);
  EXPECT_EQ(cutDown(309.99, 1), 309);
}

TEST(NumberText, HyponasFormHasAZeroBeforeThePointAndNoTrailingZero) {
  EXPECT_EQ(numberText(0.8, sentenceForm), "0.8");
  EXPECT_EQ(numberText(-0.4, sentenceForm), "-0.4");
  EXPECT_EQ(numberText(0.5, sentenceForm), "0.5");
  EXPECT_EQ(numberText(5, sentenceForm), "5");
  EXPECT_EQ(numberText(128, sentenceForm), "128");
  EXPECT_EQ(numberText(152.4, sentenceForm), "152.4");
  EXPECT_EQ(numberText(134.9 + 10, sentenceForm), "144.9");
  EXPECT_EQ(numberText(2680, sentenceForm), "2680");
  EXPECT_EQ(numberText(0, sentenceForm), "0");
  EXPECT_EQ(numberText(-0.0, sentenceForm), "0");
  EXPECT_EQ(numberText(-3.7, sentenceForm), "-3.7");
}

TEST(SignedText, WritesTheSignExceptForZero) {
  EXPECT_EQ(signedText(1.4), "+1.4");
  EXPECT_EQ(signedText(-2.1), "-2.1");
  EXPECT_EQ(signedText(0.4), "+0.4");
  EXPECT_EQ(signedText(0), "0");
  EXPECT_EQ(signedText(round1(-0.04)), "0");
}

TEST(Comparisons, TreatADifferenceWithinTheToleranceAsNone) {
  EXPECT_FALSE(above(250.00000000001, 250));
  EXPECT_TRUE(above(250.1, 250));
  EXPECT_FALSE(below(134.99999999999, 135));
  EXPECT_TRUE(below(134.9, 135));
}

}  // namespace
}  // namespace lytes::sodium
