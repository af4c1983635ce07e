#pragma once
// How hypona rounds and writes its numbers. Every figure is computed in
// double precision on the stored values; only what is shown is rounded, by
// the package's 0.495 rule with the computed value first snapped to an exact
// tenth (a product such as 2.4 x 9 gives 21.599999999999998, which is 21.6).
#include <string>

namespace lytes::sodium {

/// Differences below this count as none, in roundings and comparisons.
inline constexpr double tolerance = 1e-9;

/// a > b, beyond the tolerance.
bool above(double a, double b);
/// a < b, beyond the tolerance.
bool below(double a, double b);

/// To one decimal: ten times |x| snapped to a whole number within the
/// tolerance, then a fraction that exceeds 0.495 by more than the tolerance
/// rounds up; the sign of x is kept. 2.7495000000000003 gives 2.7.
double round1(double x);

/// Cut down to a multiple of `step` (10 ml, or 1 ml), never rounded up; a
/// value within the tolerance of a multiple is that multiple.
double cutDown(double x, double step);

/// The number in hypona's form (sentenceForm: "0.8", "-0.4", "128") with its sign
/// written: +1.4, -2.1; 0 gets none.
std::string signedText(double x);

}  // namespace lytes::sodium
