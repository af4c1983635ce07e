// The calculated osmolality and the osmolar gap in every unit of glucose,
// urea and ethanol; the gap's edges; the DKA and HHS glucose edges in the
// typed unit.
#include "osmolar_gap.h"

#include <gtest/gtest.h>

namespace lytes::acidbase {
namespace {

TEST(OsmolarGap, SumsEveryTermInMmolPerLitre) {
  struct Case {
    double sodium;
    double glucose;
    GlucoseUnit glucoseUnit;
    double urea;
    UreaUnit ureaUnit;
    double ethanol;
    EthanolUnit ethanolUnit;
    double measured;
    double calculated;
    double gap;
    OsmolarGapBand band;
  };
  using enum OsmolarGapBand;
  constexpr GlucoseUnit mgPerDl = GlucoseUnit::mgPerDl;
  constexpr GlucoseUnit mmolPerL = GlucoseUnit::mmolPerL;
  const Case cases[] = {
      {132, 450, mgPerDl, 28, UreaUnit::bunMgPerDl, 0, EthanolUnit::none, 305, 299, 6, notRaised},
      {138, 5.5, mmolPerL, 5, UreaUnit::ureaMmolPerL, 10, EthanolUnit::mmolPerL, 328, 296.5, 31.5, raised},
      {140, 90, mgPerDl, 30, UreaUnit::ureaMgPerDl, 46, EthanolUnit::mgPerDl, 300, 300, 0, notRaised},
      {140, 5, mmolPerL, 5, UreaUnit::ureaMmolPerL, 0, EthanolUnit::none, 345, 290, 55, raised},
      {136, 6, mmolPerL, 14, UreaUnit::bunMgPerDl, 0, EthanolUnit::none, 333, 283, 50, raised},
      {140, 120, mgPerDl, 30, UreaUnit::bunMgPerDl, 0, EthanolUnit::none, 310, 297.4, 12.6, raised},
      // The typed ethanol is ignored with "none".
      {140, 5, mmolPerL, 5, UreaUnit::ureaMmolPerL, 50, EthanolUnit::none, 300, 290, 10, notRaised},
      {140, 5, mmolPerL, 5, UreaUnit::ureaMmolPerL, 0, EthanolUnit::none, 300.1, 290, 10.1, raised},
      {140, 5, mmolPerL, 5, UreaUnit::ureaMmolPerL, 0, EthanolUnit::none, 280, 290, -10, notRaised},
      {140, 5, mmolPerL, 5, UreaUnit::ureaMmolPerL, 0, EthanolUnit::none, 279.9, 290, -10.1, belowMinus10},
  };
  for (const Case& c : cases) {
    const double calculated =
        calculatedOsmolality(c.sodium, glucoseMmolPerL(c.glucose, c.glucoseUnit), ureaMmolPerL(c.urea, c.ureaUnit),
                             ethanolMmolPerL(c.ethanol, c.ethanolUnit));
    EXPECT_EQ(calculated, c.calculated) << c.sodium << " " << c.measured;
    const double gap = osmolarGap(c.measured, calculated);
    EXPECT_EQ(gap, c.gap) << c.sodium << " " << c.measured;
    EXPECT_EQ(osmolarGapBand(gap), c.band) << c.sodium << " " << c.measured;
    EXPECT_EQ(toxicAlcoholByGap(gap), c.band == raised) << c.sodium << " " << c.measured;
  }
}

TEST(Glucose, IsShownInTheOtherUnitToOneDecimal) {
  EXPECT_EQ(glucoseInOtherUnit(199, GlucoseUnit::mgPerDl), 11.1);
  EXPECT_EQ(glucoseInOtherUnit(450, GlucoseUnit::mgPerDl), 25);
  EXPECT_EQ(glucoseInOtherUnit(11.1, GlucoseUnit::mmolPerL), 199.8);
}

TEST(Glucose, MeetsTheDkaEdgeInTheTypedUnit) {
  EXPECT_TRUE(glucoseAtDkaLevel(11.1, GlucoseUnit::mmolPerL));
  EXPECT_FALSE(glucoseAtDkaLevel(11, GlucoseUnit::mmolPerL));
  EXPECT_TRUE(glucoseAtDkaLevel(200, GlucoseUnit::mgPerDl));
  // 199 mg/dl is shown as 11.1 mmol/l but lies below 200.
  EXPECT_FALSE(glucoseAtDkaLevel(199, GlucoseUnit::mgPerDl));
}

TEST(Glucose, AndAnOsmolalityAbove320MakeAnHhs) {
  EXPECT_TRUE(hyperosmolarState(33.3, GlucoseUnit::mmolPerL, 320.1));
  EXPECT_FALSE(hyperosmolarState(33.2, GlucoseUnit::mmolPerL, 320.1));
  EXPECT_TRUE(hyperosmolarState(600, GlucoseUnit::mgPerDl, 320.1));
  EXPECT_FALSE(hyperosmolarState(599, GlucoseUnit::mgPerDl, 340));
  EXPECT_FALSE(hyperosmolarState(33.3, GlucoseUnit::mmolPerL, 320));
  EXPECT_FALSE(hyperosmolarState(600, GlucoseUnit::mgPerDl, 320));
}

}  // namespace
}  // namespace lytes::acidbase
