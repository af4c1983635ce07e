#include "replacement.h"

#include <gtest/gtest.h>

#include "numbers.h"

namespace lytes {
namespace {

TEST(LossClass, OnlyAWholeClassFromOneToFiveIsAcceptedAndKeptAsItsDigit) {
  const std::pair<const char*, int> accepted[] = {
      {"1", 1}, {"5", 5}, {"03", 3}, {" 3", 3}, {"3 ", 3}, {"3.0", 3}, {"+4", 4}, {"2.", 2},
  };
  for (const auto& [typed, kept] : accepted) EXPECT_EQ(acceptedLossClass(typed), kept) << "«" << typed << "»";
  for (const char* typed : {"", "   ", "0", "6", "0.99", "5.01", "3.5", "2.5", "4.9", "abc", "-1", "5x", "3,2",
                            "1e3", "3.2.1", "0x10"})
    EXPECT_EQ(acceptedLossClass(typed), std::nullopt) << "«" << typed << "»";
}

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

TEST(ReplacementShares, WholeBloodOnlyForHemorrhageAboveClassTwo) {
  struct Case {
    bool hemorrhage;
    double classValue;
    float wholeBlood;
    float fluid;
  };
  const Case cases[] = {
      {false, 5, 0, 100}, {true, 1, 0, 100},  {true, 2, 0, 100},  {true, 2.5, 50, 50},
      {true, 3, 50, 50},  {true, 4, 50, 50},  {true, 4.5, 70, 30}, {true, 5, 70, 30},
  };
  for (const Case& c : cases) {
    const ReplacementShares shares = replacementShares(c.hemorrhage, c.classValue);
    EXPECT_EQ(shares.wholeBloodPercent, c.wholeBlood) << c.hemorrhage << " " << c.classValue;
    EXPECT_EQ(shares.fluidPercent, c.fluid) << c.hemorrhage << " " << c.classValue;
  }
}

TEST(ReplacementVolumes, UnitsAndFluidsRoundAt495) {
  struct Case {
    float replacement;
    float wholeBloodPercent;
    float fluidPercent;
    float units;
    float crystalloid;
    float colloid;
  };
  const Case cases[] = {
      {1500, 50, 50, 2, 3750, 1250},   // 750 / 338 = 2.22; colloid 125.25 tens
      {2500, 70, 30, 5, 3750, 1250},   // 1750 / 338 = 5.18
      {450, 50, 50, 1, 1130, 380},     // 0.666 unit; 112.5 and 37.575 tens round up
      {300, 50, 50, 0, 750, 250},      // 150 / 338 = 0.44 unit
      {500, 0, 100, 0, 2500, 840},     // colloid 83.5 tens rounds up
      {2500, 0, 100, 0, 12500, 4180},  // colloid 417.5 tens
  };
  for (const Case& c : cases) {
    const float wholeBlood = percentOf(c.replacement, c.wholeBloodPercent);
    const float fluid = percentOf(c.replacement, c.fluidPercent);
    EXPECT_EQ(wholeBloodUnitsFor(wholeBlood), c.units) << c.replacement;
    EXPECT_EQ(crystalloidVolumeFor(fluid), c.crystalloid) << c.replacement;
    EXPECT_EQ(colloidVolumeFor(fluid), c.colloid) << c.replacement;
  }
}

TEST(ReplacementVolumes, UnitsRoundUpOnlyAboveTheThreshold) {
  // 3.49 units (1179.62 ml) stay 3; 3.5 units (1183 ml) become 4.
  EXPECT_EQ(wholeBloodUnitsFor(1179.62f), 3);
  EXPECT_EQ(wholeBloodUnitsFor(1183), 4);
}

TEST(AdviceTexts, WholeBloodSentenceKeepsItsLengthForOneUnit) {
  EXPECT_EQ(wholeBloodSentence(50, 2),
            "Administer  50% of the volume deficit as whole blood :  2 units of whole blood.   ");
  EXPECT_EQ(wholeBloodSentence(50, 1),
            "Administer  50% of the volume deficit as whole blood :  1 unit  of whole blood.   ");
  EXPECT_EQ(wholeBloodSentence(50, 0),
            "Administer  50% of the volume deficit as whole blood :  0 units of whole blood.   ");
  EXPECT_EQ(wholeBloodSentence(50, 2).size(), 82u);
}

TEST(AdviceTexts, FluidHeadNamesThePercentOnlyForHemorrhage) {
  EXPECT_EQ(fluidSentenceHead(false, 100), "Administer  Crystalloid or Colloid: ");
  EXPECT_EQ(fluidSentenceHead(true, 100), "Administer  100% of the volume deficit as Crystalloid or Colloid: ");
  EXPECT_EQ(fluidSentenceHead(true, 50), "Administer  50% of the volume deficit as Crystalloid or Colloid: ");
}

TEST(AdviceTexts, PaddedToWholeBlocksOfForty) {
  EXPECT_EQ(padToAdviceBlock("Administer  Crystalloid or Colloid: "),
            "Administer  Crystalloid or Colloid: " + std::string(4, ' '));
  EXPECT_EQ(padToAdviceBlock(std::string(40, 'x')), std::string(40, 'x'));
  EXPECT_EQ(padToAdviceBlock(std::string(147, 'x')).size(), 160u);
}

TEST(AdviceTexts, FluidVolumesArePaddedToFiveCharacters) {
  EXPECT_EQ(fluidVolumesText(3750, 1250),
            " 3750 ml NL Saline or Lactated Ringer's  OR 1250 ml of 5% Albumin.");
  // 12500 already has six characters with its leading blank: nothing is added.
  EXPECT_EQ(fluidVolumesText(12500, 840),
            " 12500 ml NL Saline or Lactated Ringer's  OR  840 ml of 5% Albumin.");
}

TEST(ResultLines, MarkOnlyTheExactClassFive) {
  EXPECT_EQ(normalBloodVolumeLine(5000), "Estimated Normal Blood Volume:  5000 mls");
  EXPECT_EQ(volumeLossLine(1500, 3), "Estimated Volume Loss :         1500 mls");
  EXPECT_EQ(volumeLossLine(1750, 5), "Estimated Volume Loss :       > 1750 mls");
  EXPECT_EQ(volumeLossLine(1750, 4), "Estimated Volume Loss :         1750 mls");
  EXPECT_EQ(volumeLossLine(500, 1), "Estimated Volume Loss :          500 mls");
  EXPECT_EQ(volumeReplacementLine(2500), "Estimated Volume Replacement :  2500 mls");
  EXPECT_EQ(hemorrhageLine(true), "Volume loss is due to hemorrhage.       ");
  EXPECT_EQ(hemorrhageLine(false), "Volume loss is not due to hemorrhage.   ");
}

}  // namespace
}  // namespace lytes
