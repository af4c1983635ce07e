#pragma once
// The serum potassium corrected to a pH of 7.44: 0.6 meq/l for every 0.1 of
// pH above it.

namespace lytes {

/// K + 6 x pH - 44.64, worked out in double precision, held in single
/// precision and rounded to one decimal with the 0.495 threshold.
float correctedPotassium(double measuredPotassium, double ph);

}  // namespace lytes
