#pragma once
// The correction limits of a low sodium, the emergency figures, the
// estimate of one bolus of 3% saline, and the re-lowering when the limit is
// passed. Limits and ceilings are exact sums of stored values; estimates
// are rounded to one decimal, volumes cut down.
namespace lytes::sodium {

enum class Sex { man, woman };

/// The share of the weight that is water: 0.6 for a man, 0.5 for a woman,
/// 0.5 and 0.45 from 65 years.
double bodyWaterFraction(Sex sex, double ageYears);
/// Litres, unrounded (shown with round1).
double totalBodyWater(double weightKg, Sex sex, double ageYears);

/// The most the sodium may rise in the first 24 h: 8 at high risk of
/// osmotic demyelination, else 10; 8 in each later 24 h.
double firstDayLimit(bool highRisk);
inline constexpr double laterDayLimit = 8;
/// At or below this sodium the risk is high without asking.
inline constexpr double highRiskSodium = 105;

/// The aim of the first hour (severe symptoms) and of 24 h (moderately
/// severe): a rise of 5.
inline constexpr double aimedRise = 5;
double aimedSodium(double sodiumUsed);
double ceilingAt24h(double sodiumUsed, double limit);
double ceilingAt48h(double sodiumUsed, double limit);

/// Where 3% stops at the latest with severe symptoms: after the first +5,
/// at 130 or at the limit, whichever is lower.
double emergencyStop(double sodiumUsed, double limit);

/// The rise one 150 ml bolus of 3% saline (513 mmol/l) gives by the
/// Adrogue-Madias formula, one decimal.
double bolusRise(double sodiumUsed, double totalBodyWaterLitres);

/// Below this weight a bolus of 3% is 2 ml/kg in place of 150 ml.
inline constexpr double weightBasedBolusBelowKg = 50;
/// 2 ml/kg of 3%, cut down to a whole ml.
double weightBasedBolusMillilitres(double weightKg);
/// The rise a bolus of that many ml of 3% gives by the formula, one decimal.
double bolusRiseOf(double millilitres, double sodiumUsed, double totalBodyWaterLitres);
/// Two boluses of 150 ml, or of 2 ml/kg, would pass the first-day limit by
/// the formula (unrounded): the sodium 20 minutes after the first is to be
/// seen before the second.
bool twoBolusesPassLimit(double weightKg, double sodiumUsed, double totalBodyWaterLitres, double limit);

/// 5% glucose 10 ml/kg over 1 h, and the fall it gives by the formula from
/// a sodium of `from`.
struct Relowering {
  double millilitres;  // cut down to a whole ml
  double fall;         // mmol/l, positive, one decimal
};
Relowering relowering(double weightKg, double from, double totalBodyWaterLitres);

}  // namespace lytes::sodium
