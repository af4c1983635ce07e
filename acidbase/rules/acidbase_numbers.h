#pragma once
// How acidbase rounds, compares and writes its numbers. Every figure is
// computed in double precision on the stored (typed) values; only what is
// shown is rounded, and every verdict compares the values as shown (typed
// values as typed, computed values after their rounding for display), so
// that the user can check each verdict against the screen: a delta ratio
// shown as 0.80 is "0.8 to 2", never "under 0.8".
#include <string>

namespace lytes::acidbase {

/// Differences below this count as none, in roundings and comparisons.
inline constexpr double tolerance = 1e-9;

/// a > b, beyond the tolerance.
bool above(double a, double b);
/// a < b, beyond the tolerance.
bool below(double a, double b);
/// a >= b: not below it.
inline bool atLeast(double a, double b) { return !below(a, b); }
/// a <= b: not above it.
inline bool atMost(double a, double b) { return !above(a, b); }

/// To one decimal (round1): ten times |x| snapped to a whole number within
/// the tolerance, then a fraction that exceeds 0.495 by more than the
/// tolerance rounds up; the sign of x is kept. 132 - 98 - 6.3
/// (27.700000000000003) gives 27.7; 1.5 x 6.3 + 8 - 2 (15.45, its double
/// just below) gives 15.5.
double round1(double x);

/// The same at hundredths (round2, on 100 |x|): 0.8870056497175142 gives
/// 0.89, 0.10000000000000053 gives 0.1.
double round2(double x);

/// A number as it stands in acidbase's lines (hypona's sentence form): at
/// most 7 significant digits, no trailing zeros, no point for a whole value,
/// a zero before the point below 1: "0.89", "-0.4", "27.7", "12".
std::string shownText(double x);

/// A typed pH: at least two decimals, as typed beyond them: 7.2 gives
/// "7.20", 7 gives "7.00", 7.215 gives "7.215".
std::string pHText(double pH);

/// Exactly two decimals, for a computed pH (pHc) and the check difference
/// d: pass the value already rounded by round2. 7.4 gives "7.40", 0.1 gives
/// "0.10", 0 gives "0.00".
std::string twoDecimalsText(double x);

}  // namespace lytes::acidbase
