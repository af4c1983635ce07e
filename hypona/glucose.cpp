/*
 * Converts a typed glucose to mg/dl, derives a corrected sodium from it and chooses the branch of
 * the assessment from both. The corrected value is optional, and sodiumUsed falls back to the
 * measured sodium when it is empty, so branchOf works the same way with or without a correction.
 * Nothing is stored here. The functions that take a glucoseMgDl expect mg/dl, so a value in mmol/l
 * has to pass through glucoseMgPerDl first.
 */
#include "glucose.h"

#include "number_form.h"

namespace lytes::sodium {

namespace {
constexpr double sodiumPer100MgDl = 2.4;

bool normal(double sodium) { return !below(sodium, lowestNormalSodium) && !above(sodium, highestNormalSodium); }
}  // namespace

double glucoseMgPerDl(double typed, GlucoseUnit unit) {
  return unit == GlucoseUnit::mgPerDl ? typed : typed * mgPerDlPerMmolPerL;
}

double glucoseInOtherUnit(double typed, GlucoseUnit unit) {
  return round1(unit == GlucoseUnit::mgPerDl ? typed / mgPerDlPerMmolPerL : typed * mgPerDlPerMmolPerL);
}

std::optional<double> glucoseCorrectedSodium(double sodium, double glucoseMgDl) {
  if (!above(glucoseMgDl, correctedAboveGlucose)) return std::nullopt;
  return round1(sodium + sodiumPer100MgDl * (glucoseMgDl - correctedAboveGlucose) / 100);
}

double sodiumUsed(double sodium, std::optional<double> corrected) { return corrected.value_or(sodium); }

bool glucoseUnitToConfirm(double sodium, std::optional<double> corrected) {
  if (!corrected) return false;
  return (below(sodium, lowestNormalSodium) && !below(*corrected, lowestNormalSodium)) ||
         (!above(sodium, highestNormalSodium) && above(*corrected, highestNormalSodium));
}

Branch branchOf(double sodium, double glucoseMgDl, std::optional<double> corrected) {
  const double used = sodiumUsed(sodium, corrected);
  const bool lowMeasured = below(sodium, lowestNormalSodium);
  // Tested first, because the later branches would take the same values: 130 at 400 mg/dl corrects
  // to 137.2 and is a crisis, while 133 at 200 mg/dl corrects to 135.4 and is merely explained by
  // the glucose.
  if (above(glucoseMgDl, crisisAboveGlucose) &&
      (above(used, highestNormalSodium) || (lowMeasured && !below(used, lowestNormalSodium))))
    return Branch::hyperglycemicCrisis;
  if (above(used, highestNormalSodium)) return Branch::hypernatremia;
  if (normal(used)) return lowMeasured ? Branch::explainedByGlucose : Branch::normalRange;
  return Branch::hyponatremia;
}

}  // namespace lytes::sodium
