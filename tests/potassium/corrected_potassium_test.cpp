#include "corrected_potassium.h"

#include <gtest/gtest.h>

#include "numbers.h"

namespace lytes::test {
namespace {

TEST(AlkalosisCorrection, AddsSixTimesThePhAbove744RoundedToOneDecimalAt0495) {
  struct Case {
    double potassium;
    double ph;
    const char* shown;
  };
  const Case cases[] = {
      {3.0, 7.5, " 3.4"},      // 3.36: an ordinary round up
      {3.4, 7.45, " 3.5"},     // 3.46
      {3.2, 7.49, " 3.5"},     // 3.5 within a rounding error either side
      {2.9896, 7.45, " 3.1"},  // 3.0496: above the threshold, though nearer 3.0
      {2.9894, 7.45, " 3"},    // 3.0494: at most the threshold rounds down
      {2.985, 7.45, " 3"},     // 3.045: a half rounds down too
      {0.1, 7.45, " .2"},      // the lowest values accepted
      {3.5, 8.5, " 9.9"},      // the highest
      {1.0, 8.0, " 4.4"},
      {2.0, 8.49, " 8.3"},     // 8.3; worked in single precision it comes to 8.4
  };
  for (const auto& c : cases)
    EXPECT_EQ(numberText(potassiumCorrectedForAlkalosis(c.potassium, c.ph)), c.shown) << c.potassium << " at pH " << c.ph;
}

TEST(AcidemiaCorrection, LowersByPointSixPerTenthBelow738AndRoundsToATenth) {
  struct Case {
    double measured, ph;
    float corrected;
  };
  const Case cases[] = {
      {6.5, 7.2, 5.4f},
      {5.5, 7.2, 4.4f},
      {5.1, 7.37, 5.0f},   // 5.0000 before rounding
      {5.11, 7.37, 5.1f},  // 5.0499992: the tenths fraction is above 0.495
      {6, 5.5, -5.3f},     // -5.28, rounded by the same rule
      {10, 7.37, 9.9f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(potassiumCorrectedForAcidemia(c.measured, c.ph), c.corrected) << c.measured << " at pH " << c.ph;
}

}  // namespace
}  // namespace lytes::test
