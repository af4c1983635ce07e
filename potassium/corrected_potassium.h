#pragma once
// The serum potassium corrected for the pH: 0.6 meq/l for every 0.1 of pH
// away from a reference pH, up above it and down below it.

namespace lytes {

/// hypok's reference: the potassium corrected for alkalosis.
inline constexpr double alkalosisReferencePh = 7.44;
/// hyperk's reference, held in single precision: its term 6 x 7.38 is
/// 44.28000068664551, not 44.28.
inline constexpr float acidemiaReferencePh = 7.38f;

/// K + 6 x pH - 6 x reference pH, worked out in double precision one
/// operation at a time, held in single precision and rounded to one decimal
/// with the 0.495 threshold. May be negative.
float correctedPotassium(double measuredPotassium, double ph, double referencePh);

/// The two programs' corrections, each from the stored values (the value
/// texts read back at double precision).
inline float potassiumCorrectedForAlkalosis(double measuredPotassium, double ph) {
  return correctedPotassium(measuredPotassium, ph, alkalosisReferencePh);
}
inline float potassiumCorrectedForAcidemia(double measuredPotassium, double ph) {
  return correctedPotassium(measuredPotassium, ph, static_cast<double>(acidemiaReferencePh));
}

}  // namespace lytes
