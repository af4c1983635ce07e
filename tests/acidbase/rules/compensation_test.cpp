// The four compensation bands, shown in the typed unit and judged as shown:
// Winter's formula, the 0.7 rule with its 55 mmHg cap, and the acute,
// chronic and not-known respiratory rules.
#include "compensation.h"

#include <gtest/gtest.h>

namespace lytes::acidbase {
namespace {

struct PcoCase {
  Primary primary;
  double bicarbonate;
  Pco2Unit unit;
  double lowest;
  double highest;
  double typedPco2;
  BandVerdict verdict;
  SecondDisorder second;
};

TEST(ExpectedPco2, IsShownInTheTypedUnitAndJudgedAsShown) {
  using enum BandVerdict;
  constexpr Primary ma = Primary::metabolicAcidosis;
  constexpr Primary malk = Primary::metabolicAlkalosis;
  constexpr Pco2Unit mmHg = Pco2Unit::mmHg;
  constexpr Pco2Unit kPa = Pco2Unit::kPa;
  constexpr SecondDisorder noSecond = SecondDisorder::none;
  constexpr SecondDisorder racid = SecondDisorder::respiratoryAcidosis;
  constexpr SecondDisorder ralk = SecondDisorder::respiratoryAlkalosis;
  const PcoCase cases[] = {
      {ma, 6.3, mmHg, 15.5, 19.5, 18, within, noSecond},  // 15.45 shown 15.5
      {ma, 6.3, mmHg, 15.5, 19.5, 15.5, within, noSecond},
      {ma, 6.3, mmHg, 15.5, 19.5, 15.4, below, ralk},
      {ma, 6.5, mmHg, 15.8, 19.8, 24, above, racid},
      {ma, 10.2, kPa, 2.84, 3.37, 3.2, within, noSecond},
      {ma, 7.3, kPa, 2.26, 2.79, 2.79, within, noSecond},  // 2.7933 shown 2.79
      {ma, 7.3, kPa, 2.26, 2.79, 2.8, above, racid},
      {ma, 12, mmHg, 24, 28, 20, below, ralk},
      {malk, 38.4, mmHg, 45.1, 55, 50, within, noSecond},  // 55.08 capped
      {malk, 35, mmHg, 42.7, 52.7, 46, within, noSecond},
      {malk, 40, mmHg, 46.2, 55, 45, below, ralk},
      {malk, 40, mmHg, 46.2, 55, 55, within, noSecond},
      {malk, 40, mmHg, 46.2, 55, 55.1, above, racid},
      {malk, 40, mmHg, 46.2, 55, 57, above, racid},
      {malk, 40, kPa, 6.16, 7.33, 7.33, within, noSecond},
      {malk, 40, kPa, 6.16, 7.33, 7.34, above, racid},
      {malk, 60, mmHg, 55, 55, 55, within, noSecond},  // e - 5 above the cap: lo = hi
  };
  for (const PcoCase& c : cases) {
    const ExpectedBand band = expectedPco2(c.primary, c.bicarbonate, c.unit);
    EXPECT_EQ(band.lowest, c.lowest) << c.bicarbonate;
    EXPECT_EQ(band.highest, c.highest) << c.bicarbonate;
    const BandVerdict verdict = judged(c.typedPco2, band);
    EXPECT_EQ(verdict, c.verdict) << c.bicarbonate << " " << c.typedPco2;
    EXPECT_EQ(secondDisorder(c.primary, verdict), c.second) << c.bicarbonate << " " << c.typedPco2;
  }
}

TEST(ExpectedBicarbonate, RunsFromTheAcuteToTheChronicRuleWhenTheDurationIsNotKnown) {
  using enum Duration;
  using enum BandVerdict;
  constexpr Primary ra = Primary::respiratoryAcidosis;
  constexpr Primary ralk = Primary::respiratoryAlkalosis;
  constexpr SecondDisorder noSecond = SecondDisorder::none;
  constexpr SecondDisorder macid = SecondDisorder::metabolicAcidosis;
  constexpr SecondDisorder malk = SecondDisorder::metabolicAlkalosis;
  struct Case {
    Primary primary;
    Duration duration;
    double pco2;
    double lowest;
    double highest;
    double typedBicarbonate;
    BandVerdict verdict;
    SecondDisorder second;
  };
  const Case cases[] = {
      {ra, acute, 60, 24, 28, 25.2, within, noSecond},
      {ra, acute, 60, 24, 28, 28, within, noSecond},
      {ra, acute, 60, 24, 28, 28.1, above, malk},
      {ra, acute, 60, 24, 28, 23.9, below, macid},
      {ra, chronic, 60, 29, 33, 32.5, within, noSecond},
      {ra, notKnown, 80, 26, 40, 30, within, noSecond},
      {ra, notKnown, 80, 26, 40, 40.1, above, malk},
      {ra, chronic, 52.5, 26.4, 30.4, 26.4, within, noSecond},  // 28.375 +/- 2
      {ralk, acute, 30, 20, 24, 21.5, within, noSecond},
      {ralk, chronic, 28, 17.2, 21.2, 18.7, within, noSecond},
      {ralk, chronic, 28, 17.2, 21.2, 17.1, below, macid},
      {ralk, notKnown, 20, 14, 22, 17, within, noSecond},
      {ralk, notKnown, 20, 14, 22, 22.1, above, malk},
  };
  for (const Case& c : cases) {
    const ExpectedBand band = expectedBicarbonate(c.primary, c.duration, c.pco2);
    EXPECT_EQ(band.lowest, c.lowest) << c.pco2;
    EXPECT_EQ(band.highest, c.highest) << c.pco2;
    const BandVerdict verdict = judged(c.typedBicarbonate, band);
    EXPECT_EQ(verdict, c.verdict) << c.pco2 << " " << c.typedBicarbonate;
    EXPECT_EQ(secondDisorder(c.primary, verdict), c.second) << c.pco2 << " " << c.typedBicarbonate;
  }
}

TEST(SecondDisorder, IsNoneBesideAMixedOrNoPrimary) {
  EXPECT_EQ(secondDisorder(Primary::mixedAcidosis, BandVerdict::above), SecondDisorder::none);
  EXPECT_EQ(secondDisorder(Primary::none, BandVerdict::below), SecondDisorder::none);
  EXPECT_EQ(secondDisorder(Primary::metabolicAcidosis, BandVerdict::within), SecondDisorder::none);
}

}  // namespace
}  // namespace lytes::acidbase
