#include "replacement.h"

#include <gtest/gtest.h>

#include "blood_volume.h"
#include "numbers.h"

namespace lytes::test {
namespace {

TEST(LossFractions, ByTheValueOfTheClass) {
  struct Case {
    int lossClass;
    float loss;
    float replacement;
  };
  const Case cases[] = {
      {1, 0.2f, 0.2f}, {2, 0.2f, 0.2f}, {3, 0.3f, 0.3f}, {4, 0.3f, 0.3f}, {5, 0.35f, 0.5f},
  };
  for (const Case& c : cases) {
    const LossFractions fractions = lossFractions(c.lossClass);
    EXPECT_EQ(fractions.loss, c.loss) << "«" << c.lossClass << "»";
    EXPECT_EQ(fractions.replacement, c.replacement) << "«" << c.lossClass << "»";
  }
}

TEST(VolumeShare, ProductRoundedToSingleThenDownToTens) {
  // 5000 x 0.35f is 1749.99997 exactly; rounded to single it is 1750, not 1740.
  EXPECT_EQ(volumeShare(5000, 0.35f), 1750);
  EXPECT_EQ(volumeShare(5000, 0.5f), 2500);
  EXPECT_EQ(volumeShare(5000, 0.3f), 1500);
  EXPECT_EQ(volumeShare(4850, 0.35f), 1690);  // 1697.5
  EXPECT_EQ(volumeShare(4850, 0.2f), 970);
}

TEST(BloodShare, OnlyForHemorrhageAboveClassTwo) {
  struct Case {
    bool hemorrhage;
    int lossClass;
    float percent;
  };
  const Case cases[] = {
      {false, 5, 0}, {true, 1, 0}, {true, 2, 0}, {true, 3, 50}, {true, 4, 50}, {true, 5, 70},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wholeBloodPercentFor(c.hemorrhage, c.lossClass), c.percent) << c.hemorrhage << " " << c.lossClass;
}

TEST(BloodShare, UnitsOf338MlRoundAt495) {
  struct Case {
    float replacement;
    int lossClass;
    float volume;
    float units;
  };
  const Case cases[] = {
      {1500, 3, 750, 2},   // 2.22 units
      {2500, 5, 1750, 5},  // 5.18
      {450, 4, 225, 1},    // 0.666
      {300, 3, 150, 0},    // 0.44
      {1500, 2, 0, 0},     // no blood below class 3
  };
  for (const Case& c : cases) {
    const BloodShare share = bloodShareFor(true, c.lossClass, c.replacement);
    EXPECT_EQ(share.volume, c.volume) << c.replacement;
    EXPECT_EQ(share.units, c.units) << c.replacement;
  }
  EXPECT_EQ(bloodShareFor(false, 5, 2500).volume, 0);
  // 3.49 units (1179.62 ml) stay 3; 3.5 units (1183 ml) become 4.
  EXPECT_EQ(wholeBloodUnitsFor(1179.62f), 3);
  EXPECT_EQ(wholeBloodUnitsFor(1183), 4);
  EXPECT_EQ(unitsText(1), "1 unit");
  EXPECT_EQ(unitsText(0), "0 units");
  EXPECT_EQ(unitsText(12), "12 units");
}

TEST(FluidPlan, BloodFirstOnlyForABleedingOfClassThreeOrMore) {
  for (int lossClass = 1; lossClass <= 5; ++lossClass) {
    EXPECT_EQ(fluidPlanFor(false, lossClass), FluidPlan::boluses) << lossClass;
    EXPECT_EQ(fluidPlanFor(true, lossClass), lossClass < 3 ? FluidPlan::bleedingBoluses : FluidPlan::majorHemorrhage)
        << lossClass;
  }
}

TEST(FluidPlan, RowsNameTheNumbersWithoutPadding) {
  const ReplacementRows major = replacementRows(FluidPlan::majorHemorrhage, 450, {50, 225, 1});
  EXPECT_EQ(major[1], "early. The deficit's blood share (50%): 225 ml, about 1 unit; not an order.");
  const ReplacementRows boluses = replacementRows(FluidPlan::boluses, 12500, {});
  EXPECT_EQ(boluses[2], "Deficit to guide the total: 12500 ml (NICE CG174). No Ringer's lactate in TBI.");
  // The widest number still leaves column 80 free.
  EXPECT_LE(boluses[2].size(), 79u);
  // So does the largest blood share: the tallest, heaviest man, class 5.
  const float replacement = volumeShare(normalBloodVolume(242, 399, false, false), lossFractions(5).replacement);
  const BloodShare largest = bloodShareFor(true, 5, replacement);
  EXPECT_GE(largest.units, 10);
  for (const std::string& row : replacementRows(FluidPlan::majorHemorrhage, replacement, largest))
    EXPECT_LE(row.size(), 79u) << row;
}

TEST(LossClass, NamesTheAtlsClassItStandsFor) {
  const char* const named[] = {"class 1 (ATLS I)", "class 2 (ATLS II)", "class 3 (ATLS III)", "class 4 (ATLS III)",
                               "class 5 (ATLS IV)"};
  for (int lossClass = 1; lossClass <= 5; ++lossClass) {
    EXPECT_EQ(lossClassText(lossClass), named[lossClass - 1]);
    EXPECT_EQ("class " + classWithAtls(lossClass), named[lossClass - 1]);
    // Rule 2 (no blood needed) for class 1 alone: ATLS II may need blood.
    EXPECT_EQ(needsNoBlood(lossClass), lossClass == 1) << lossClass;
  }
}

TEST(ResultLines, MarkOnlyTheExactClassFive) {
  EXPECT_EQ(normalBloodVolumeLine(5000), "Estimated Normal Blood Volume:  5000 mls");
  EXPECT_EQ(volumeLossLine(1500, 3), "Estimated Volume Loss :         1500 mls, class 3 (ATLS III)");
  EXPECT_EQ(volumeLossLine(1750, 5), "Estimated Volume Loss :       > 1750 mls, class 5 (ATLS IV)");
  EXPECT_EQ(volumeLossLine(1750, 4), "Estimated Volume Loss :         1750 mls, class 4 (ATLS III)");
  EXPECT_EQ(volumeLossLine(500, 1), "Estimated Volume Loss :          500 mls, class 1 (ATLS I)");
  EXPECT_EQ(volumeReplacementLine(2500), "Estimated Volume Replacement :  2500 mls");
  EXPECT_EQ(hemorrhageLine(true), "Volume loss is due to hemorrhage.       ");
  EXPECT_EQ(hemorrhageLine(false), "Volume loss is not due to hemorrhage.   ");
}

}  // namespace
}  // namespace lytes::test
