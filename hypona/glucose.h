#pragma once
// The serum sodium read against the glucose: the glucose-corrected sodium,
// the sodium every limit and estimate is counted from, whether the glucose
// unit is to be confirmed, and where the assessment goes next.
#include <optional>

namespace lytes::sodium {

enum class GlucoseUnit { mgPerDl, mmolPerL };

/// mmol/l x 18 = mg/dl, for every use of the glucose.
inline constexpr double mgPerDlPerMmolPerL = 18;

/// The glucose in mg/dl.
double glucoseMgPerDl(double typed, GlucoseUnit unit);

/// The glucose in the other unit, as shown beside the typed value: one
/// decimal.
double glucoseInOtherUnit(double typed, GlucoseUnit unit);

/// Above this glucose (mg/dl) the sodium is corrected.
inline constexpr double correctedAboveGlucose = 100;
/// Above this glucose (mg/dl), with a corrected sodium that is high, or
/// normal while the measured one is low, a hyperglycemic crisis is likely.
inline constexpr double crisisAboveGlucose = 250;

/// The sodium corrected by 2.4 mmol/l per 100 mg/dl of glucose above 100,
/// rounded to one decimal when computed; none at a glucose of 100 or less.
std::optional<double> glucoseCorrectedSodium(double sodium, double glucoseMgDl);

/// The sodium used for every class, target, stop, ceiling and estimate: the
/// glucose-corrected one when there is one, else the measured one.
double sodiumUsed(double sodium, std::optional<double> corrected);

/// The normal range, inclusive.
inline constexpr double lowestNormalSodium = 135;
inline constexpr double highestNormalSodium = 145;

/// The correction alone moves the sodium across a limit of the normal
/// range: a glucose typed in the wrong unit would change the diagnosis.
bool glucoseUnitToConfirm(double sodium, std::optional<double> corrected);

enum class Branch {
  hyperglycemicCrisis,
  hypernatremia,
  explainedByGlucose,
  normalRange,
  hyponatremia,
};

/// The first that applies: a crisis, a high sodium used, a low measured
/// sodium that the glucose explains, the normal range, a low sodium used.
Branch branchOf(double sodium, double glucoseMgDl, std::optional<double> corrected);

}  // namespace lytes::sodium
