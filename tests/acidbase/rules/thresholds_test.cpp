// The fixed edges of a pass on both sides: the severe pH screens, the
// potassium bands, the venous pCO2 line, the bicarbonate screen and the
// urine chloride.
#include "thresholds.h"

#include <gtest/gtest.h>

#include "henderson.h"

namespace lytes::acidbase {
namespace {

TEST(SeverePh, StartsPast7_10And7_60) {
  EXPECT_FALSE(severeAcidemia(7.10));
  EXPECT_TRUE(severeAcidemia(7.09));
  EXPECT_TRUE(severeAcidemia(7.099));
  EXPECT_FALSE(severeAlkalemia(7.60));
  EXPECT_TRUE(severeAlkalemia(7.61));
  EXPECT_TRUE(severeAlkalemia(7.601));
}

TEST(PotassiumBand, LeavesBothEdgesNormal) {
  EXPECT_EQ(potassiumBand(3.4), PotassiumBand::low);
  EXPECT_EQ(potassiumBand(3.5), PotassiumBand::normal);
  EXPECT_EQ(potassiumBand(5.0), PotassiumBand::normal);
  EXPECT_EQ(potassiumBand(5.1), PotassiumBand::high);
}

TEST(VenousPco2, RulesOutArterialHypercapniaAt45OrLess) {
  EXPECT_TRUE(venousPco2RulesOutHypercapnia(45));
  EXPECT_FALSE(venousPco2RulesOutHypercapnia(45.1));
  EXPECT_TRUE(venousPco2RulesOutHypercapnia(pco2MmHg(6.0, Pco2Unit::kPa)));
  EXPECT_FALSE(venousPco2RulesOutHypercapnia(pco2MmHg(6.01, Pco2Unit::kPa)));
}

TEST(BicarbonateScreen, NeedsAnAcidemiaWithAMetabolicAcidosisOrARaisedGap) {
  EXPECT_TRUE(bicarbonateScreenShown(7.34, true, false));
  EXPECT_TRUE(bicarbonateScreenShown(7.34, false, true));
  EXPECT_FALSE(bicarbonateScreenShown(7.34, false, false));
  EXPECT_FALSE(bicarbonateScreenShown(7.35, true, true));
  EXPECT_FALSE(bicarbonateScreenShown(7.50, true, true));
}

TEST(UrineChloride, HasAGreyZoneFrom10ToUnder20) {
  EXPECT_EQ(urineChlorideBand(9.9), UrineChlorideBand::responsive);
  EXPECT_EQ(urineChlorideBand(10), UrineChlorideBand::greyZone);
  EXPECT_EQ(urineChlorideBand(19.9), UrineChlorideBand::greyZone);
  EXPECT_EQ(urineChlorideBand(20), UrineChlorideBand::notResponsive);
}

}  // namespace
}  // namespace lytes::acidbase
