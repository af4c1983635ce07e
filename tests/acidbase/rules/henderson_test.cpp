// The Henderson check, decided on the difference as shown: the 0.03 and
// 0.10 edges on both sides, with one-, two- and three-decimal pHs, and a
// pCO2 in either unit.
#include "henderson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lytes::acidbase {
namespace {

TEST(Henderson, DecidesOnTheShownDifference) {
  struct Case {
    double pH;
    double pco2;
    Pco2Unit unit;
    double bicarbonate;
    double hydrogen;
    double computedPh;
    double difference;
    HendersonFit fit;
  };
  const Case cases[] = {
      {7.16, 18, Pco2Unit::mmHg, 6.3, 68.6, 7.16, 0, HendersonFit::fits},
      {7.47, 30, Pco2Unit::mmHg, 21.5, 33.5, 7.48, 0.01, HendersonFit::fits},
      {7.36, 4.8, Pco2Unit::kPa, 18.2, 47.5, 7.32, 0.04, HendersonFit::fitsPoorly},
      {7.30, 40, Pco2Unit::mmHg, 24, 40, 7.40, 0.10, HendersonFit::fitsPoorly},
      {7.40, 40, Pco2Unit::mmHg, 34, 28.2, 7.55, 0.15, HendersonFit::refused},
      // kPa meant, mmHg chosen: no limit refuses 5.3 mmHg, the check does.
      {7.40, 5.3, Pco2Unit::mmHg, 24, 5.3, 8.28, 0.88, HendersonFit::refused},
      {7.434, 40, Pco2Unit::mmHg, 24, 40, 7.40, 0.03, HendersonFit::fits},
      {7.435, 40, Pco2Unit::mmHg, 24, 40, 7.40, 0.04, HendersonFit::fitsPoorly},
      {7.296, 40, Pco2Unit::mmHg, 24, 40, 7.40, 0.10, HendersonFit::fitsPoorly},
      {7.295, 40, Pco2Unit::mmHg, 24, 40, 7.40, 0.11, HendersonFit::refused},
      {7.62, 30, Pco2Unit::mmHg, 30.4, 23.7, 7.63, 0.01, HendersonFit::fits},
      // The widest H+: HCO3 1 with the highest pCO2.
      {6.5, 200, Pco2Unit::mmHg, 1, 4800, 5.32, 1.18, HendersonFit::refused},
  };
  for (const Case& c : cases) {
    const HendersonCheck check = henderson(c.pH, pco2MmHg(c.pco2, c.unit), c.bicarbonate);
    EXPECT_EQ(check.hydrogen, c.hydrogen) << c.pH << " " << c.pco2 << " " << c.bicarbonate;
    EXPECT_EQ(check.computedPh, c.computedPh) << c.pH << " " << c.pco2 << " " << c.bicarbonate;
    EXPECT_EQ(check.difference, c.difference) << c.pH << " " << c.pco2 << " " << c.bicarbonate;
    EXPECT_EQ(check.fit, c.fit) << c.pH << " " << c.pco2 << " " << c.bicarbonate;
  }
}

TEST(Henderson, WouldRefuseTheEdgeCaseOnAnUnroundedDifference) {
  // pH 7.30 against 7.40: the double of the difference lies above 0.10; the
  // user sees 0.10 and is asked, not refused.
  EXPECT_GT(std::fabs(7.30 - 7.40), 0.10);
  EXPECT_EQ(henderson(7.30, 40, 24).fit, HendersonFit::fitsPoorly);
  // And 7.434 against 7.40 would be asked about as «0.03 apart».
  EXPECT_GT(std::fabs(7.434 - 7.40), 0.03);
  EXPECT_EQ(henderson(7.434, 40, 24).fit, HendersonFit::fits);
}

TEST(Pco2, CountsAKilopascalAsSevenAndAHalfMmHg) {
  EXPECT_EQ(pco2MmHg(40, Pco2Unit::mmHg), 40);
  EXPECT_EQ(pco2MmHg(4.7, Pco2Unit::kPa), 35.25);
  EXPECT_EQ(pco2MmHg(6.0, Pco2Unit::kPa), 45);
  EXPECT_EQ(pco2InOtherUnit(40, Pco2Unit::mmHg), 5.33);
  EXPECT_EQ(pco2InOtherUnit(45, Pco2Unit::mmHg), 6);
  EXPECT_EQ(pco2InOtherUnit(5.33, Pco2Unit::kPa), 40);  // 39.975
  EXPECT_EQ(pco2InOtherUnit(4.7, Pco2Unit::kPa), 35.3);
  EXPECT_EQ(pco2InOtherUnit(26.6, Pco2Unit::kPa), 199.5);
}

TEST(Hydrogen, OfTheTypedPhOnTheSevereScreens) {
  EXPECT_EQ(hydrogenOfPh(7.0), 100);
  EXPECT_EQ(hydrogenOfPh(7.05), 89.1);
  EXPECT_EQ(hydrogenOfPh(7.40), 39.8);
  EXPECT_EQ(hydrogenOfPh(7.61), 24.5);
  EXPECT_EQ(hydrogenOfPh(6.5), 316.2);
}

}  // namespace
}  // namespace lytes::acidbase
