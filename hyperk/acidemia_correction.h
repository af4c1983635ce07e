#pragma once
// The measured potassium corrected for acidemia: 0.6 meq/l less for every
// 0.1 that the pH lies below 7.38, rounded to one decimal.

namespace lytes {

/// From the stored measured potassium and pH (each read back from its value
/// text at double precision): computed at double precision, rounded to
/// single, then to one decimal with the 0.495 threshold. May be negative.
float potassiumCorrectedForAcidemia(double measuredPotassium, double serumPh);

}  // namespace lytes
