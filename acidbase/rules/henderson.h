#pragma once
// The pCO2 in its two units, and the check that pH, pCO2 and HCO3 fit
// together by Henderson's equation in its clinical form:
// H+ (nmol/l) = 24 x pCO2 (mmHg) / HCO3 (mmol/l), pH = 9 - log10(H+).
namespace lytes::acidbase {

enum class Pco2Unit { mmHg, kPa };

/// 1 kPa counts as 7.5 mmHg (not 7.50062: the kPa normal edge 6.0 stays
/// 45 mmHg, normal).
inline constexpr double mmHgPerKPa = 7.5;

/// `P`: the pCO2 in mmHg, unrounded (a kPa value x 7.5, so 4.7 kPa is
/// 35.25 mmHg). Every comparison of the pCO2 in mmHg uses it.
double pco2MmHg(double typed, Pco2Unit unit);

/// The pCO2 in the other unit, as shown beside the typed value on its value
/// line: a mmHg value / 7.5 to two decimals (round2), a kPa value x 7.5 to
/// one (round1). 40 mmHg gives 5.33 kPa; 5.33 kPa gives 40 mmHg.
double pco2InOtherUnit(double typed, Pco2Unit unit);

/// How the three values fit: `d` <= 0.03 fits; 0.03 < `d` <= 0.10 fits
/// poorly (the user is asked whether they are right); `d` > 0.10 refused.
enum class HendersonFit { fits, fitsPoorly, refused };

struct HendersonCheck {
  double hydrogen;    // `Hc`, nmol/l, as shown (round1): 24 x P / HCO3
  double computedPh;  // `pHc`, as shown (round2): 9 - log10 of the unrounded Hc
  double difference;  // `d` = round2(|pH - pHc shown|), the value shown and decided on
  HendersonFit fit;   // decided on the shown d, within the tolerance
};

/// The check (henderson). pH as typed, pCO2 in mmHg (pco2MmHg), HCO3 as
/// typed. pH 7.30, 40 mmHg, 24: Hc 40, pHc 7.40, d 0.1 (its double
/// 0.10000000000000053 before rounding): fitsPoorly, not refused. pH 7.434
/// against pHc 7.40: d 0.03, fits.
HendersonCheck henderson(double pH, double pco2InMmHg, double bicarbonate);

/// `Hm`: the typed pH as H+ in nmol/l, 10^(9 - pH), as shown on the severe
/// screens (round1): pH 7.00 gives 100, 7.05 gives 89.1.
double hydrogenOfPh(double pH);

}  // namespace lytes::acidbase
