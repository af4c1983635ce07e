// A high sodium: the free water deficit, the change one litre of 5% glucose
// or 0.45% saline gives, the floor of the first 24 h and its volume.
#include "water_deficit.h"

#include <gtest/gtest.h>

#include "correction_limits.h"
#include "number_form.h"
#include "numbers.h"

namespace lytes::sodium {
namespace {

TEST(WaterDeficit, TheFiguresOfTheNumbersScreen) {
  struct Case {
    double sodium;
    double weight;
    Sex sex;
    double age;
    double deficit;
    double glucose5;
    double halfSaline;
    double floor;
    double volume;
  };
  const Case cases[] = {
      {160, 70, Sex::man, 50, 6, -3.7, -1.9, 150, 2680},
      {155, 60, Sex::woman, 80, 2.9, -5.5, -2.8, 145, 1800},
      {180, 70, Sex::man, 50, 12, -4.2, -2.4, 170, 2380},
      {152.4, 70, Sex::man, 50, 3.7, -3.5, -1.8, 142.4, 2820},  // glucose-corrected
      {149, 70, Sex::man, 50, 2.7, -3.5, -1.7, 140, 2590},      // the floor is 140, not 139
      {150, 70, Sex::man, 50, 3, -3.5, -1.7, 140, 2860},
      {145.1, 70, Sex::man, 50, 1.5, -3.4, -1.6, 140, 1510},
      {199.9, 250, Sex::man, 50, 64.2, -1.3, -0.8, 189.9, 7550},
  };
  for (const Case& c : cases) {
    const double tbw = totalBodyWater(c.weight, c.sex, c.age);
    const std::string where =
        "sodium " + numberText(c.sodium, sentenceForm) + ", " + numberText(c.weight, sentenceForm) + " kg";
    EXPECT_EQ(freeWaterDeficit(tbw, c.sodium), c.deficit) << where;
    EXPECT_EQ(changePerLitre(glucose5Sodium, c.sodium, tbw), c.glucose5) << where;
    EXPECT_EQ(changePerLitre(halfSalineSodium, c.sodium, tbw), c.halfSaline) << where;
    EXPECT_EQ(numberText(floorAt24h(c.sodium), sentenceForm), numberText(c.floor, sentenceForm)) << where;
    EXPECT_EQ(glucoseVolumeToFloor(c.sodium, tbw), c.volume) << where;
  }
}

}  // namespace
}  // namespace lytes::sodium
