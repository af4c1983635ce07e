// The anion gaps, the albumin correction in both units and directions, and
// the 12 edge with and without albumin.
#include "anion_gap.h"

#include <gtest/gtest.h>

#include <optional>

namespace lytes::acidbase {
namespace {

TEST(AnionGap, IsCorrectedForAlbuminAndRaisedAbove12) {
  struct Case {
    double sodium;
    double chloride;
    double bicarbonate;
    double potassium;
    std::optional<double> albumin;
    AlbuminUnit unit;
    double gap;
    double gapWithPotassium;
    double corrected;
    bool raised;
  };
  constexpr AlbuminUnit gPerL = AlbuminUnit::gPerL;
  constexpr AlbuminUnit gPerDl = AlbuminUnit::gPerDl;
  const Case cases[] = {
      {132, 98, 6.3, 5.8, 40, gPerL, 27.7, 33.5, 27.7, true},
      {140, 100, 10.2, 3.9, 22, gPerL, 29.8, 33.7, 34.3, true},
      {139, 115, 14, 3.1, 4.1, gPerDl, 10, 13.1, 9.8, false},
      {136, 108, 17, 6.1, 36, gPerL, 11, 17.1, 12, false},  // the edge after correction
      {140, 104, 24, 4.2, 40, gPerL, 12, 16.2, 12, false},  // the edge as measured
      {135, 104, 18.2, 4.0, std::nullopt, gPerL, 12.8, 16.8, 12.8, true},
      {138, 102, 12, 4.4, 2.8, gPerDl, 24, 28.4, 27, true},
      {140, 108, 20, 4.0, 24, gPerL, 12, 16, 16, true},  // raised only once corrected
      {140, 104, 23.9, 4.0, std::nullopt, gPerL, 12.1, 16.1, 12.1, true},
      {140, 106, 22.1, 4.1, std::nullopt, gPerL, 11.9, 16, 11.9, false},  // 11.899999999999999
      {140, 100, 26, 4.0, 50, gPerL, 14, 18, 11.5, false},                // a high albumin lowers it
      {140, 100, 26, 4.0, 3.6, gPerDl, 14, 18, 15, true},
  };
  for (const Case& c : cases) {
    const double gap = anionGap(c.sodium, c.chloride, c.bicarbonate);
    EXPECT_EQ(gap, c.gap) << c.sodium << " " << c.chloride << " " << c.bicarbonate;
    EXPECT_EQ(anionGapWithPotassium(c.sodium, c.potassium, c.chloride, c.bicarbonate), c.gapWithPotassium)
        << c.sodium << " " << c.chloride << " " << c.bicarbonate;
    std::optional<double> albumin;
    if (c.albumin) albumin = albuminGPerL(*c.albumin, c.unit);
    const double corrected = correctedAnionGap(gap, albumin);
    EXPECT_EQ(corrected, c.corrected) << c.sodium << " " << c.chloride << " " << c.bicarbonate;
    EXPECT_EQ(raisedGap(corrected), c.raised) << c.sodium << " " << c.chloride << " " << c.bicarbonate;
  }
}

TEST(AnionGap, HasItsLowAndHighNormalEdgesInside) {
  EXPECT_FALSE(raisedGap(12));
  EXPECT_TRUE(raisedGap(12.1));
  EXPECT_FALSE(lowGap(3));
  EXPECT_TRUE(lowGap(2.9));
  EXPECT_FALSE(highNormalGap(9.9));
  EXPECT_TRUE(highNormalGap(10));
  EXPECT_TRUE(highNormalGap(12));
  EXPECT_FALSE(highNormalGap(12.1));
}

TEST(Albumin, IsShownInTheOtherUnit) {
  EXPECT_EQ(albuminGPerL(36, AlbuminUnit::gPerL), 36);
  EXPECT_EQ(albuminInOtherUnit(35.5, AlbuminUnit::gPerL), 3.55);
  EXPECT_EQ(albuminInOtherUnit(40, AlbuminUnit::gPerL), 4);
  EXPECT_EQ(albuminInOtherUnit(4.1, AlbuminUnit::gPerDl), 41);
  EXPECT_EQ(albuminInOtherUnit(0.5, AlbuminUnit::gPerDl), 5);
}

}  // namespace
}  // namespace lytes::acidbase
