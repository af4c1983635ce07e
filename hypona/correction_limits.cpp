#include "correction_limits.h"

#include <algorithm>
#include <initializer_list>

#include "number_form.h"

namespace lytes::sodium {

namespace {
constexpr double olderFromYears = 65;
constexpr double hypertonicSalineSodium = 513;
constexpr double bolusMillilitres = 150;
constexpr double weightBasedBolusMlPerKg = 2;
constexpr double emergencyStopFloor = 130;
constexpr double reloweringMlPerKg = 10;

// The rise by the Adrogue-Madias formula, unrounded, for the comparison with a limit.
double riseByFormula(double millilitres, double sodiumUsed, double totalBodyWaterLitres) {
  return millilitres / 1000 * (hypertonicSalineSodium - sodiumUsed) / (totalBodyWaterLitres + 1);
}
}  // namespace

double bodyWaterFraction(Sex sex, double ageYears) {
  const bool older = !below(ageYears, olderFromYears);
  if (sex == Sex::man) return older ? 0.5 : 0.6;
  return older ? 0.45 : 0.5;
}

double totalBodyWater(double weightKg, Sex sex, double ageYears) { return weightKg * bodyWaterFraction(sex, ageYears); }

double firstDayLimit(bool highRisk) { return highRisk ? 8 : 10; }

double aimedSodium(double sodiumUsed) { return sodiumUsed + aimedRise; }

double ceilingAt24h(double sodiumUsed, double limit) { return sodiumUsed + limit; }

double ceilingAt48h(double sodiumUsed, double limit) { return sodiumUsed + limit + laterDayLimit; }

double emergencyStop(double sodiumUsed, double limit) {
  return std::min(ceilingAt24h(sodiumUsed, limit), std::max(emergencyStopFloor, aimedSodium(sodiumUsed)));
}

double bolusRise(double sodiumUsed, double totalBodyWaterLitres) {
  return bolusRiseOf(bolusMillilitres, sodiumUsed, totalBodyWaterLitres);
}

double weightBasedBolusMillilitres(double weightKg) { return cutDown(weightBasedBolusMlPerKg * weightKg, 1); }

double bolusRiseOf(double millilitres, double sodiumUsed, double totalBodyWaterLitres) {
  return round1(riseByFormula(millilitres, sodiumUsed, totalBodyWaterLitres));
}

bool twoBolusesPassLimit(double weightKg, double sodiumUsed, double totalBodyWaterLitres, double limit) {
  for (const double millilitres : {bolusMillilitres, weightBasedBolusMillilitres(weightKg)})
    if (above(2 * riseByFormula(millilitres, sodiumUsed, totalBodyWaterLitres), limit)) return true;
  return false;
}

Relowering relowering(double weightKg, double from, double totalBodyWaterLitres) {
  const double millilitres = cutDown(reloweringMlPerKg * weightKg, 1);
  return {millilitres, round1(millilitres / 1000 * from / (totalBodyWaterLitres + 1))};
}

}  // namespace lytes::sodium
