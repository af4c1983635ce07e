#pragma once
// The primary disorder from pH, pCO2 and HCO3 (classify), the second
// disorder that a compensation outside its band names, and the four kinds
// of disorder the rest of a pass asks about (mAcid, mAlk, rAcid, rAlk).
namespace lytes::acidbase {

enum class Sample { arterial, venous };

/// The pH's band (row 7 of the primary screen): below 7.35, 7.35 to 7.45
/// inclusive, above 7.45.
enum class PhBand { acidemia, normal, alkalemia };
PhBand phBand(double pH);

/// The edges of the normal ranges, all strict: `mLow` HCO3 < 22, `mHigh`
/// HCO3 > 26, `rLow` P < 35 mmHg, `rHigh` P > 45 mmHg (P unrounded: 4.7 kPa
/// is 35.25, normal; 6.0 kPa is 45, normal; 4.6 kPa low, 6.1 kPa high).
inline constexpr double lowestNormalBicarbonate = 22;
inline constexpr double highestNormalBicarbonate = 26;
inline constexpr double lowestNormalPco2 = 35;
inline constexpr double highestNormalPco2 = 45;

/// The design's codes.
enum class Primary {
  metabolicAcidosis,           // MA
  metabolicAlkalosis,          // MALK
  respiratoryAcidosis,         // RA
  respiratoryAlkalosis,        // RALK
  mixedAcidosis,               // MIXA: HCO3 low and pCO2 high
  mixedAlkalosis,              // MIXK: HCO3 high and pCO2 low
  none,                        // NONE
  venousRespiratoryAcidosis,   // VRA: venous, acidemia without a low HCO3
  venousRespiratoryAlkalosis,  // VRALK: venous, alkalemia without a high HCO3
};

/// The note of row 11 of the primary screen.
enum class PrimaryNote {
  none,
  border,        // BORDER: pH just outside its range, pCO2 and HCO3 within
  side,          // SIDE: normal pH, pCO2 and HCO3 both abnormal: by the side of 7.40
  venousNormal,  // VNORM: venous, normal pH with a low or high HCO3
};

struct Classification {
  Primary primary;
  PrimaryNote note;
};

/// The primary disorder (classify). Arterial, the first row that applies:
/// mLow and rHigh MIXA; mHigh and rLow MIXK; pH < 7.35: mLow MA, rHigh RA,
/// neither RA when ln(P/40) >= ln(24/HCO3) else MA (BORDER); pH > 7.45: mHigh
/// MALK, rLow RALK, neither RALK when ln(40/P) >= ln(HCO3/24) else MALK
/// (BORDER); 7.35 <= pH <= 7.45: mLow and rLow MA when pH < 7.40 else RALK
/// (SIDE), mHigh and rHigh MALK when pH > 7.40 else RA (SIDE), one of mLow,
/// mHigh, rHigh, rLow alone MA, MALK, RA, RALK; otherwise NONE.
/// Venous (the pCO2 is not used): pH < 7.35 MA when mLow else VRA; pH > 7.45
/// MALK when mHigh else VRALK; normal pH MA when mLow, MALK when mHigh (both
/// VNORM), else NONE.
Classification classify(Sample sample, double pH, double pco2InMmHg, double bicarbonate);

/// The second disorder a compensation verdict names (5.4): `racid`, `ralk`
/// beside a metabolic primary; `macid`, `malk` beside a respiratory one.
enum class SecondDisorder {
  none,
  respiratoryAcidosis,   // racid
  respiratoryAlkalosis,  // ralk
  metabolicAcidosis,     // macid
  metabolicAlkalosis,    // malk
};

/// `mAcid`: code MA or MIXA, or verdict `macid`.
bool hasMetabolicAcidosis(Primary primary, SecondDisorder second);
/// `mAlk`: code MALK or MIXK, or verdict `malk`, or `deltaAlk` (a delta
/// ratio over 2, or an HCO3 of 24 or more beside a raised gap, without a
/// respiratory acidosis: see delta_ratio.h).
bool hasMetabolicAlkalosis(Primary primary, SecondDisorder second, bool deltaAlkalosis);
/// `rAcid`: code RA, MIXA or VRA, or verdict `racid`.
bool hasRespiratoryAcidosis(Primary primary, SecondDisorder second);
/// `rAlk`: code RALK, MIXK or VRALK, or verdict `ralk`.
bool hasRespiratoryAlkalosis(Primary primary, SecondDisorder second);

}  // namespace lytes::acidbase
