// The glucose-corrected sodium, the unit confirmation and the branch the
// assessment takes, at each boundary from both sides.
#include "glucose.h"

#include <gtest/gtest.h>

#include <optional>

namespace lytes::sodium {
namespace {

const char* nameOf(Branch branch) {
  switch (branch) {
    case Branch::hyperglycemicCrisis:
      return "crisis";
    case Branch::hypernatremia:
      return "hypernatremia";
    case Branch::explainedByGlucose:
      return "explained by glucose";
    case Branch::normalRange:
      return "normal range";
    case Branch::hyponatremia:
      return "hyponatremia";
  }
  return "?";
}

TEST(GlucoseCorrectedSodium, BranchesOnTheSodiumUsed) {
  struct Case {
    double sodium;
    double glucose;
    GlucoseUnit unit;
    std::optional<double> corrected;
    bool confirm;
    Branch branch;
  };
  constexpr auto mg = GlucoseUnit::mgPerDl;
  constexpr auto mmol = GlucoseUnit::mmolPerL;
  const Case cases[] = {
      {120, 80, mg, std::nullopt, false, Branch::hyponatremia},
      {126, 250, mg, 129.6, false, Branch::hyponatremia},
      {126, 13.9, mmol, 129.6, false, Branch::hyponatremia},  // 250.2 mg/dl: no crisis below 135
      {118, 300, mg, 122.8, false, Branch::hyponatremia},
      {133, 200, mg, 135.4, true, Branch::explainedByGlucose},
      {133, 250, mg, 136.6, true, Branch::explainedByGlucose},  // 250 is not above 250
      {133, 250.1, mg, 136.6, true, Branch::hyperglycemicCrisis},
      {118, 1000, mg, 139.6, true, Branch::hyperglycemicCrisis},
      {150, 200, mg, 152.4, false, Branch::hypernatremia},
      {150, 300, mg, 154.8, false, Branch::hyperglycemicCrisis},
      {144, 200, mg, 146.4, true, Branch::hypernatremia},
      {144, 300, mg, 148.8, true, Branch::hyperglycemicCrisis},
      {132, 5.5, mmol, std::nullopt, false, Branch::hyponatremia},  // 99 mg/dl
      {132, 5.6, mmol, 132, false, Branch::hyponatremia},           // 100.8 mg/dl
      {132, 13.8, mmol, 135.6, true, Branch::explainedByGlucose},   // 248.4 mg/dl
      {132, 13.9, mmol, 135.6, true, Branch::hyperglycemicCrisis},  // 250.2 mg/dl
      {132, 100, mg, std::nullopt, false, Branch::hyponatremia},
      {132, 100.1, mg, 132, false, Branch::hyponatremia},
      {134.9, 90, mg, std::nullopt, false, Branch::hyponatremia},
      {135, 90, mg, std::nullopt, false, Branch::normalRange},
      {145, 90, mg, std::nullopt, false, Branch::normalRange},
      {145.1, 90, mg, std::nullopt, false, Branch::hypernatremia},
      {140, 200, mg, 142.4, false, Branch::normalRange},  // normal either way
      {118, 1000, mg, 139.6, true, Branch::hyperglycemicCrisis},
  };
  for (const Case& c : cases) {
    const double g = glucoseMgPerDl(c.glucose, c.unit);
    const auto corrected = glucoseCorrectedSodium(c.sodium, g);
    const std::string where = "sodium " + std::to_string(c.sodium) + ", glucose " + std::to_string(c.glucose) +
                              (c.unit == mg ? " mg/dl" : " mmol/l");
    EXPECT_EQ(corrected, c.corrected) << where;
    EXPECT_EQ(glucoseUnitToConfirm(c.sodium, corrected), c.confirm) << where;
    EXPECT_STREQ(nameOf(branchOf(c.sodium, g, corrected)), nameOf(c.branch)) << where;
  }
}

TEST(GlucoseCorrectedSodium, TheSodiumUsedIsTheCorrectedOneWhenThereIsOne) {
  EXPECT_EQ(sodiumUsed(118, 122.8), 122.8);
  EXPECT_EQ(sodiumUsed(118, std::nullopt), 118);
}

TEST(Glucose, TheOtherUnitHasOneDecimal) {
  EXPECT_EQ(glucoseInOtherUnit(200, GlucoseUnit::mgPerDl), 11.1);
  EXPECT_EQ(glucoseInOtherUnit(90, GlucoseUnit::mgPerDl), 5);
  EXPECT_EQ(glucoseInOtherUnit(13.9, GlucoseUnit::mmolPerL), 250.2);
  EXPECT_EQ(glucoseInOtherUnit(60, GlucoseUnit::mmolPerL), 1080);
  EXPECT_EQ(glucoseMgPerDl(13.9, GlucoseUnit::mmolPerL), 13.9 * 18);
}

}  // namespace
}  // namespace lytes::sodium
