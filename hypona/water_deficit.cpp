#include "water_deficit.h"

#include <algorithm>

#include "number_form.h"

namespace lytes::sodium {

namespace {
constexpr double targetSodium = 140;
constexpr double mostFallIn24h = 10;
}  // namespace

double freeWaterDeficit(double totalBodyWaterLitres, double sodiumUsed) {
  return round1(totalBodyWaterLitres * (sodiumUsed - targetSodium) / targetSodium);
}

double changePerLitre(double fluidSodium, double sodiumUsed, double totalBodyWaterLitres) {
  return round1((fluidSodium - sodiumUsed) / (totalBodyWaterLitres + 1));
}

double floorAt24h(double sodiumUsed) { return std::max(sodiumUsed - mostFallIn24h, targetSodium); }

double glucoseVolumeToFloor(double sodiumUsed, double totalBodyWaterLitres) {
  const double fall = sodiumUsed - floorAt24h(sodiumUsed);
  return cutDown(fall * (totalBodyWaterLitres + 1) / sodiumUsed * 1000, 10);
}

}  // namespace lytes::sodium
