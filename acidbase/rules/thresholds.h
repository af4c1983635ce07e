#pragma once
// The fixed edges of a pass that are not a gap: the severe pH screens, the
// potassium bands of the hand-over and the normal-gap row, the venous pCO2
// line, the bicarbonate screen and the urine chloride of a metabolic
// alkalosis. Typed values are compared as typed, within the tolerance.
namespace lytes::acidbase {

/// pH < 7.10: "AB-ACID.SCR" (7.10 has none, 7.09 has it).
bool severeAcidemia(double pH);
/// pH > 7.60: "AB-ALKA.SCR" (7.60 has none, 7.61 has it).
bool severeAlkalemia(double pH);

/// The serum potassium: below 3.5 low (hand-over to hypok), above 5.0 high
/// (hand-over to hyperk), 3.5 to 5.0 inclusive neither.
enum class PotassiumBand { low, normal, high };
PotassiumBand potassiumBand(double potassium);

/// A venous pCO2 of 45 mmHg or less (P, unrounded: 6.0 kPa is 45) prints
/// «Venous pCO2 45 mmHg or less: arterial pCO2 over 50 unlikely (Kelly
/// 2005).»; 45.1 mmHg and 6.01 kPa print nothing.
bool venousPco2RulesOutHypercapnia(double pco2InMmHg);

/// `BIC`: pH < 7.35 with a metabolic acidosis (`mAcid`) or a raised gap
/// (`HAG`): the bicarbonate screen and its summary line. 7.35 never.
bool bicarbonateScreenShown(double pH, bool metabolicAcidosis, bool raisedGap);

/// The urine chloride of a metabolic alkalosis (mmol/l): under 10
/// chloride-responsive; 10 to under 20 a grey zone (still the
/// chloride-responsive screen); 20 or more the blood pressure is asked.
enum class UrineChlorideBand { responsive, greyZone, notResponsive };
UrineChlorideBand urineChlorideBand(double urineChloride);

}  // namespace lytes::acidbase
