// Body water, the limits and emergency figures of a low sodium, the bolus
// estimate and the re-lowering.
#include "correction_limits.h"

#include <gtest/gtest.h>

#include "number_form.h"
#include "numbers.h"

namespace lytes::sodium {
namespace {

TEST(TotalBodyWater, TakesTheShareOfSexAndAge) {
  struct Case {
    double weight;
    Sex sex;
    double age;
    double litres;
  };
  const Case cases[] = {
      {70, Sex::man, 50, 42},   {70, Sex::man, 70, 35},     {60, Sex::woman, 40, 30}, {60, Sex::woman, 80, 27},
      {50, Sex::woman, 30, 25}, {31, Sex::man, 50, 18.6},   {250, Sex::man, 50, 150}, {70, Sex::man, 64.9, 42},
      {70, Sex::man, 65, 35},   {60, Sex::woman, 64.9, 30}, {60, Sex::woman, 65, 27},
  };
  for (const Case& c : cases)
    EXPECT_EQ(round1(totalBodyWater(c.weight, c.sex, c.age)), c.litres)
        << c.weight << " kg, " << (c.sex == Sex::man ? "man" : "woman") << ", " << c.age << " years";
}

TEST(Limits, CeilingsStopAndBolusFromTheSodiumUsed) {
  struct Case {
    double sodium;
    bool highRisk;
    double tbw;
    double aim;
    double stop;
    double at24h;
    double at48h;
    double bolus;
  };
  const Case cases[] = {
      {118, false, 42, 123, 128, 128, 136, 1.4},
      {118, false, 35, 123, 128, 128, 136, 1.6},
      {118, false, 30, 123, 128, 128, 136, 1.9},
      {118, false, 27, 123, 128, 128, 136, 2.1},
      {122.8, false, 42, 127.8, 130, 132.8, 140.8, 1.4},  // glucose-corrected
      {125, false, 42, 130, 130, 135, 143, 1.4},
      {128, false, 42, 133, 133, 138, 146, 1.3},
      {134, false, 42, 139, 139, 144, 152, 1.3},
      {126, false, 30, 131, 131, 136, 144, 1.9},
      {118, true, 42, 123, 126, 126, 134, 1.4},  // the limit stops 3% below 130
      {124, true, 42, 129, 130, 132, 140, 1.4},
      {123, true, 42, 128, 130, 131, 139, 1.4},
      {105, true, 42, 110, 113, 113, 121, 1.4},
      {118.5, false, 42, 123.5, 128.5, 128.5, 136.5, 1.4},
      {134.9, false, 42, 139.9, 139.9, 144.9, 152.9, 1.3},
  };
  for (const Case& c : cases) {
    const double limit = firstDayLimit(c.highRisk);
    const std::string where = std::to_string(c.sodium) + (c.highRisk ? ", high risk" : ", usual risk");
    EXPECT_EQ(aimedSodium(c.sodium), c.aim) << where;
    EXPECT_EQ(numberText(emergencyStop(c.sodium, limit), sentenceForm), numberText(c.stop, sentenceForm)) << where;
    EXPECT_EQ(numberText(ceilingAt24h(c.sodium, limit), sentenceForm), numberText(c.at24h, sentenceForm)) << where;
    EXPECT_EQ(numberText(ceilingAt48h(c.sodium, limit), sentenceForm), numberText(c.at48h, sentenceForm)) << where;
    EXPECT_EQ(bolusRise(c.sodium, c.tbw), c.bolus) << where;
  }
  EXPECT_EQ(firstDayLimit(false), 10);
  EXPECT_EQ(firstDayLimit(true), 8);
}

// Below 50 kg a bolus is 2 ml/kg; two boluses that would pass the limit by
// the formula call for the 20-minute sodium between them.
TEST(Boluses, TwoMillilitresAKiloAndTwoBolusesAgainstTheLimit) {
  struct Case {
    double weight;
    Sex sex;
    double age;
    bool highRisk;
    double millilitres;  // 2 ml/kg, cut down
    double rise;         // of that bolus
    bool passes;         // two boluses of 150 ml or of 2 ml/kg pass the limit
  };
  const Case cases[] = {
      {30, Sex::woman, 70, true, 60, 1.6, true},    // 150 ml twice: 8.17 > 8
      {30, Sex::woman, 70, false, 60, 1.6, false},  // 8.17 < 10
      {30, Sex::man, 50, true, 60, 1.2, false},     // 150 ml twice: 6.24
      {49.9, Sex::woman, 70, true, 99, 1.7, false}, {70, Sex::man, 50, true, 140, 1.3, false},
      {120, Sex::man, 50, true, 240, 1.3, false},
  };
  for (const Case& c : cases) {
    const double water = totalBodyWater(c.weight, c.sex, c.age);
    const double millilitres = weightBasedBolusMillilitres(c.weight);
    EXPECT_EQ(millilitres, c.millilitres) << c.weight << " kg";
    EXPECT_EQ(bolusRiseOf(millilitres, 118, water), c.rise) << c.weight << " kg";
    EXPECT_EQ(twoBolusesPassLimit(c.weight, 118, water, firstDayLimit(c.highRisk)), c.passes) << c.weight << " kg";
  }
  // 150 ml: the same figure as the bolus estimate.
  EXPECT_EQ(bolusRiseOf(150, 118, 42), bolusRise(118, 42));
  // Two boluses of exactly the limit do not pass it: 0.15 x 395 / (TBW + 1) = 4
  // at a body water of 13.8125 l.
  EXPECT_FALSE(twoBolusesPassLimit(30, 118, 13.8125, 8));
  EXPECT_TRUE(twoBolusesPassLimit(30, 118, 13.8, 8));
}

TEST(Relowering, TenMillilitresAKiloAndTheFallByTheFormula) {
  struct Case {
    double weight;
    Sex sex;
    double age;
    double from;
    double millilitres;
    double fall;
  };
  const Case cases[] = {
      {70, Sex::man, 50, 128, 700, 2.1},   {70, Sex::man, 50, 132.8, 700, 2.2},
      {70, Sex::man, 50, 144, 700, 2.3},   {70, Sex::man, 50, 127, 700, 2.1},
      {60, Sex::woman, 40, 136, 600, 2.6}, {250, Sex::man, 50, 130, 2500, 2.2},
      {78, Sex::man, 70, 141, 780, 2.7},  // exactly 2.7495 by the formula
      {31, Sex::man, 50, 144, 310, 2.3},   {249.9, Sex::woman, 109.9, 144.9, 2499, 3.2},
      {30.5, Sex::man, 50, 128.5, 305, 2},
  };
  for (const Case& c : cases) {
    const Relowering result = relowering(c.weight, c.from, totalBodyWater(c.weight, c.sex, c.age));
    EXPECT_EQ(result.millilitres, c.millilitres) << c.weight << " kg from " << c.from;
    EXPECT_EQ(result.fall, c.fall) << c.weight << " kg from " << c.from;
  }
}

}  // namespace
}  // namespace lytes::sodium
