// The delta ratio, banded on its shown value (0.39/0.40, 0.79/0.80,
// 2.00/2.01), the lactate and ketone bands, and whether they explain the
// gap.
#include "delta_ratio.h"

#include <gtest/gtest.h>

#include <optional>

namespace lytes::acidbase {
namespace {

TEST(DeltaRatio, DividesTheShownRiseByTheShownFall) {
  struct Case {
    double corrected;
    double bicarbonate;
    double rise;
    double fall;
    double ratio;
    DeltaBand band;
  };
  using enum DeltaBand;
  const Case cases[] = {
      {27.7, 6.3, 15.7, 17.7, 0.89, point8To2},
      {34.3, 10.2, 22.3, 13.8, 1.62, point8To2},
      {12.8, 18.2, 0.8, 5.8, 0.14, underPoint4},
      {20, 10, 8, 14, 0.57, point4ToUnderPoint8},
      {17.8, 21.2, 5.8, 2.8, 2.07, over2},
      {22, 22, 10, 2, 5, over2},
      // Unrounded these lie just under an edge; shown they are on it.
      {19.9, 4.1, 7.9, 19.9, 0.4, point4ToUnderPoint8},  // 0.39698...
      {19.9, 14.1, 7.9, 9.9, 0.8, point8To2},            // 0.79797...
      {52.7, 3.7, 40.7, 20.3, 2, point8To2},             // 2.004926...
      {52.3, 3.9, 40.3, 20.1, 2.01, over2},              // 2.004975...: the 0.495 rule
      {19.9, 4.2, 7.9, 19.8, 0.4, point4ToUnderPoint8},
      {19.8, 4.1, 7.8, 19.9, 0.39, underPoint4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gapRise(c.corrected), c.rise) << c.corrected << " " << c.bicarbonate;
    EXPECT_EQ(bicarbonateFall(c.bicarbonate), c.fall) << c.corrected << " " << c.bicarbonate;
    const std::optional<double> ratio = deltaRatio(c.corrected, c.bicarbonate);
    ASSERT_TRUE(ratio) << c.corrected << " " << c.bicarbonate;
    EXPECT_EQ(*ratio, c.ratio) << c.corrected << " " << c.bicarbonate;
    EXPECT_EQ(deltaBand(*ratio), c.band) << c.corrected << " " << c.bicarbonate;
  }
}

TEST(DeltaRatio, IsNotComputedWithAnHco3Of24OrMore) {
  EXPECT_FALSE(deltaRatio(21, 24));
  EXPECT_FALSE(deltaRatio(21, 30));
  EXPECT_FALSE(bicarbonateFallen(24));
  EXPECT_TRUE(bicarbonateFallen(23.9));
  EXPECT_EQ(deltaRatio(21, 23.9), 90);
}

TEST(DeltaBand, HasEachEdgeOnItsSide) {
  using enum DeltaBand;
  EXPECT_EQ(deltaBand(0.39), underPoint4);
  EXPECT_EQ(deltaBand(0.40), point4ToUnderPoint8);
  EXPECT_EQ(deltaBand(0.79), point4ToUnderPoint8);
  EXPECT_EQ(deltaBand(0.80), point8To2);
  EXPECT_EQ(deltaBand(2.00), point8To2);
  EXPECT_EQ(deltaBand(2.01), over2);
}

TEST(DeltaBand, NamesTheSecondMetabolicDisorder) {
  using enum DeltaBand;
  EXPECT_TRUE(normalGapAcidosisAsWell(underPoint4));
  EXPECT_TRUE(normalGapAcidosisAsWell(point4ToUnderPoint8));
  EXPECT_FALSE(normalGapAcidosisAsWell(point8To2));
  EXPECT_FALSE(normalGapAcidosisAsWell(over2));
  // Over 2, or an HCO3 of 24 or more: an alkalosis as well, unless a high
  // pCO2 raises the HCO3 itself.
  EXPECT_TRUE(deltaAlkalosis(over2, false));
  EXPECT_FALSE(deltaAlkalosis(over2, true));
  EXPECT_TRUE(deltaAlkalosis(std::nullopt, false));
  EXPECT_FALSE(deltaAlkalosis(std::nullopt, true));
  EXPECT_FALSE(deltaAlkalosis(point8To2, false));
  EXPECT_FALSE(deltaAlkalosis(underPoint4, false));
}

TEST(LactateAndKetones, HaveTheirBandsFromTheLowerEdgeUp) {
  EXPECT_EQ(lactateBand(1.9), LactateBand::notRaised);
  EXPECT_EQ(lactateBand(2), LactateBand::raised);
  EXPECT_EQ(lactateBand(3.9), LactateBand::raised);
  EXPECT_EQ(lactateBand(4), LactateBand::lacticAcidosis);
  EXPECT_EQ(ketoneBand(0.5), KetoneBand::notRaised);
  EXPECT_EQ(ketoneBand(0.6), KetoneBand::ketosis);
  EXPECT_EQ(ketoneBand(2.9), KetoneBand::ketosis);
  EXPECT_EQ(ketoneBand(3), KetoneBand::ketoacidosis);
}

TEST(Ketones, ReachTheKetoacidosisLevelByBloodOrAStripOf2Plus) {
  EXPECT_TRUE(ketoacidosisLevel({.blood = 3}));
  EXPECT_FALSE(ketoacidosisLevel({.blood = 2.9}));
  EXPECT_TRUE(ketoacidosisLevel({.strip = UrineKetones::twoPlusOrMore}));
  EXPECT_FALSE(ketoacidosisLevel({.strip = UrineKetones::underTwoPlus}));
  EXPECT_FALSE(ketoacidosisLevel({.strip = UrineKetones::notDone}));
  EXPECT_FALSE(ketoacidosisLevel({}));
}

TEST(GapExplanation, CountsLactateAndKetonesAgainstTheRise) {
  using enum GapExplanation;
  struct Case {
    std::optional<double> lactate;
    KetoneResult ketones;
    double rise;
    GapExplanation explanation;
  };
  const Case cases[] = {
      {7.4, {.blood = 0.2}, 22.3, lactateExplainsPart},
      {6.3, {.blood = 0.1}, 5.8, explained},
      {1.6, {.strip = UrineKetones::twoPlusOrMore}, 15, explained},
      {2.4, {.blood = 0.2}, 10.4, notExplained},
      {1.2, {.strip = UrineKetones::underTwoPlus}, 12.9, notExplained},
      {std::nullopt, {.blood = 5.2}, 15.7, explained},
      {1.8, {.blood = 2.9}, 4.7, explained},  // 4.7 reached
      {1.8, {.blood = 2.9}, 4.8, notExplained},
      {0.7, {.blood = 0.1}, 0.8, explained},  // 0.7999999999999999
      {4, {.strip = UrineKetones::notDone}, 10, lactateExplainsPart},
      {3.9, {.strip = UrineKetones::notDone}, 10, notExplained},
      {std::nullopt, {.blood = 0.2}, 10, notExplained},
      {std::nullopt, {.strip = UrineKetones::underTwoPlus}, 10, measureLactateAndKetones},
      {std::nullopt, {.strip = UrineKetones::notDone}, 10, measureLactateAndKetones},
      {std::nullopt, {.strip = UrineKetones::twoPlusOrMore}, 10, explained},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gapExplanation(c.lactate, c.ketones, c.rise), c.explanation)
        << c.lactate.value_or(-1) << " " << c.ketones.blood.value_or(-1) << " " << c.rise;
}

}  // namespace
}  // namespace lytes::acidbase
