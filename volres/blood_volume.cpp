#include "blood_volume.h"

#include <cmath>

#include "numbers.h"

namespace lytes {

namespace {
struct NadlerCoefficients {
  float heightCubed;  // litres per cubic metre of height
  float weight;       // litres per kilogram
  float constant;     // litres
};
constexpr NadlerCoefficients men{0.3669f, 0.03219f, 0.6041f};
constexpr NadlerCoefficients women{0.3561f, 0.03308f, 0.1833f};
constexpr float obesityReduction = 0.15f;
}  // namespace

// One operation per statement, so that each result is rounded to single
// precision in the order the formula is evaluated.
float normalBloodVolume(float heightCm, float weightKg, bool female, bool obese) {
  const NadlerCoefficients& c = female ? women : men;
  const float h = heightCm / 100.0f;
  const float h2 = h * h;
  const float h3 = h2 * h;
  float v = c.heightCubed * h3;
  const float weightPart = c.weight * weightKg;
  v = weightPart + v;
  v = v + c.constant;
  if (obese) {
    const float reduction = obesityReduction * v;
    v = v - reduction;
  }
  const float hundredths = v * 100.0f;
  return std::floor(hundredths) * 10.0f;
}

std::string bloodVolumeLine(float millilitres) {
  return "Estimated normal blood volume :" + numberText(millilitres) + " " + " mls";
}

}  // namespace lytes
