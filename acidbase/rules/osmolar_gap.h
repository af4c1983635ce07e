#pragma once
// The calculated osmolality and the osmolar gap (2 Na + glucose + urea +
// ethanol, all in mmol/l), the conversions of each unit, and the glucose
// edges of DKA and HHS (compared in the typed unit).
#include <optional>

namespace lytes::acidbase {

enum class GlucoseUnit { mgPerDl, mmolPerL };
/// Urea as typed: urea mmol/l, BUN mg/dl, or urea mg/dl.
enum class UreaUnit { ureaMmolPerL, bunMgPerDl, ureaMgPerDl };
/// Ethanol as typed, or none (not measured or none: 0).
enum class EthanolUnit { mmolPerL, mgPerDl, none };

/// mg/dl per mmol/l: glucose 18, BUN (urea nitrogen) 2.8, urea 6 (molar
/// mass 60), ethanol 4.6 (its molar contribution to the osmolality).
inline constexpr double glucoseMgPerDlPerMmol = 18;
inline constexpr double ureaNitrogenMgPerDlPerMmol = 2.8;
inline constexpr double ureaMgPerDlPerMmol = 6;
inline constexpr double ethanolMgPerDlPerMmol = 4.6;

/// In mmol/l, unrounded (the calculated osmolality sums these).
double glucoseMmolPerL(double typed, GlucoseUnit unit);
double ureaMmolPerL(double typed, UreaUnit unit);
/// 0 for EthanolUnit::none, whatever `typed`.
double ethanolMmolPerL(double typed, EthanolUnit unit);

/// The glucose in the other unit, as shown beside it: one decimal (round1),
/// mg/dl / 18 or mmol/l x 18: 199 mg/dl shows 11.1 mmol/l.
double glucoseInOtherUnit(double typed, GlucoseUnit unit);

/// `calc` = round1(2 x Na + glucose + urea + ethanol), each in mmol/l.
/// Na 140, glucose 120 mg/dl, BUN 30 mg/dl: 297.4.
double calculatedOsmolality(double sodium, double glucoseInMmol, double ureaInMmol, double ethanolInMmol);

/// `OG` = round1(measured osmolality - calc shown).
double osmolarGap(double measuredOsmolality, double calculatedShown);

/// The osmolar gap's line (row 14): over 10 raised (`TOX`); below -10 check
/// the values and the method; else 10 or less. 10 and -10 are not outside;
/// 10.1 and -10.1 are.
enum class OsmolarGapBand { raised, belowMinus10, notRaised };
OsmolarGapBand osmolarGapBand(double gapShown);

/// `TOX`: an osmolar gap over 10.
bool toxicAlcoholByGap(double gapShown);

/// The DKA glucose edge, in the typed unit: 11.1 mmol/l or more, 200 mg/dl
/// or more (199 mg/dl, shown as 11.1 mmol/l, is below it).
bool glucoseAtDkaLevel(double typed, GlucoseUnit unit);

/// `HHS`: glucose 33.3 mmol/l or 600 mg/dl or more (typed unit) with a
/// measured osmolality above 320 (320 is not).
bool hyperosmolarState(double glucoseTyped, GlucoseUnit unit, double measuredOsmolality);

}  // namespace lytes::acidbase
