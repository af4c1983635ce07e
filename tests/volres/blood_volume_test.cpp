#include "blood_volume.h"

#include <gtest/gtest.h>

namespace lytes::test {
namespace {

TEST(NormalBloodVolume, NadlersFormulaRoundedDownToTens) {
  struct Case {
    float heightCm;
    float weightKg;
    bool female;
    bool obese;
    float millilitres;
  };
  const Case cases[] = {
      {177.8f, 68, false, false, 4850},  // 4.8553 litres: rounded down, never 4860
      {177.8f, 68, false, true, 4120},   // less 15 %
      {165, 60, true, false, 3760},
      {165, 60, false, false, 4180},
      {180, 80, false, false, 5310},
      {160, 50, true, true, 2800},
      {242, 399, false, false, 18640},   // the largest input
      {175, 88, true, false, 5000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(normalBloodVolume(c.heightCm, c.weightKg, c.female, c.obese), c.millilitres)
        << c.heightCm << " cm, " << c.weightKg << " kg, " << (c.female ? "woman" : "man")
        << (c.obese ? ", obese" : "");
}

TEST(NormalBloodVolume, LineHasTwoBlanksBeforeTheUnit) {
  EXPECT_EQ(bloodVolumeLine(4850), "Estimated normal blood volume : 4850  mls");
  EXPECT_EQ(bloodVolumeLine(18640), "Estimated normal blood volume : 18640  mls");
}

}  // namespace
}  // namespace lytes::test
