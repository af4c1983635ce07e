#include "measurements.h"

#include <gtest/gtest.h>

#include "numbers.h"

namespace lytes::test {
namespace {

TEST(HeightConversion, InchesBecomeCentimetresCutToOneDecimal) {
  struct Case {
    float inches;
    float centimetres;
  };
  // 65 x 2.54 rounded to single precision lies just below 165.1, so it is
  // cut to 165.0; 37 inches are 93.98 cm, cut down to 93.9.
  const Case cases[] = {{70, 177.8f}, {65, 165.0f}, {37, 93.9f}, {95, 241.3f}};
  for (const Case& c : cases)
    EXPECT_EQ(cutToOneDecimal(inchesToCentimetres(c.inches)), c.centimetres) << c.inches << " inches";
}

TEST(WeightConversion, PoundsBecomeWholeKilograms) {
  struct Case {
    float pounds;
    float kilograms;
  };
  // 33 pounds is exactly 15 kg by the exact quotient and must not fall to 14.
  const Case cases[] = {{150, 68}, {33, 15}, {11, 5}, {799, 363}, {22, 10}, {110, 50}};
  for (const Case& c : cases)
    EXPECT_EQ(wholeKilograms(poundsToKilograms(c.pounds)), c.kilograms) << c.pounds << " pounds";
}

TEST(WeightConversion, EveryTypeablePoundWeightGivesTheExactQuotientRoundedDown) {
  for (int pounds = 11; pounds <= 799; ++pounds) {
    // pounds / 2.2 = pounds * 5 / 11, exactly, in whole numbers.
    const int expected = pounds * 5 / 11;
    EXPECT_EQ(wholeKilograms(poundsToKilograms(static_cast<float>(pounds))), expected) << pounds << " pounds";
  }
}

TEST(SummaryLines, StandAtTheirColumns) {
  EXPECT_EQ(heightLine(177.8f), "Height :" + std::string(24, ' ') + "177.8 cm ");
  EXPECT_EQ(heightLine(165), "Height :" + std::string(25, ' ') + "165 cm ");

  for (float kilograms : {5.0f, 68.0f, 363.0f}) {
    const std::string line = weightLine(kilograms);
    const std::string digits = numberText(kilograms).substr(1);
    EXPECT_EQ(line.substr(0, 9), "Weight : ");
    EXPECT_EQ(line.substr(33, digits.size()), digits) << "digits from column 34";
    EXPECT_EQ(line.substr(37), "Kg  ") << "Kg at column 38";
  }

  EXPECT_EQ(sexLine(true), "Patient's sex :                 Female ");
  EXPECT_EQ(sexLine(false), "Patient's sex :                 Male   ");
  EXPECT_EQ(obesityLine(false), "The patient is not obese." + std::string(15, ' '));
  EXPECT_EQ(obesityLine(true), "The patient is obese." + std::string(19, ' '));
}

}  // namespace
}  // namespace lytes::test
