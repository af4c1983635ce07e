#pragma once
// The anion gap with and without potassium, its albumin correction, and its
// fixed edges. Each gap is the sum or difference of typed one-decimal values
// shown after round1, and decided as shown.
#include <optional>

namespace lytes::acidbase {

/// `AG` = round1(Na - Cl - HCO3): 132 - 98 - 6.3 gives 27.7, 140 - 106 -
/// 22.1 gives 11.9.
double anionGap(double sodium, double chloride, double bicarbonate);

/// `AGK` = round1(Na + K - Cl - HCO3), the gap EXTRIP uses for ethylene
/// glycol.
double anionGapWithPotassium(double sodium, double potassium, double chloride, double bicarbonate);

enum class AlbuminUnit { gPerL, gPerDl };

/// `alb`: the albumin in g/l, unrounded (typed g/l, or g/dl x 10).
double albuminGPerL(double typed, AlbuminUnit unit);

/// The albumin in the other unit, as shown beside the typed value: g/l / 10
/// to two decimals (round2: 35.5 g/l is 3.55 g/dl), g/dl x 10 to one
/// (round1: 4.1 g/dl is 41 g/l).
double albuminInOtherUnit(double typed, AlbuminUnit unit);

/// The normal albumin (g/l) the gap is corrected to, in both directions.
inline constexpr double normalAlbumin = 40;

/// `AGc` = round1(AG + 0.25 x (40 - alb)) on the shown AG, with the albumin
/// in g/l (albuminGPerL); no albumin: AG itself. AG 11, albumin 36 g/l: 12;
/// AG 10, 4.1 g/dl: 9.8.
double correctedAnionGap(double anionGapShown, std::optional<double> albuminInGPerL);

/// The upper normal gap (without potassium, albumin-corrected) and the
/// normal value of the delta ratio.
inline constexpr double highestNormalGap = 12;

/// `HAG`: AGc > 12 (strict): 12 is not raised, 12.1 is.
bool raisedGap(double correctedGap);

/// AG < 3 (uncorrected, strict): 3 has no line, 2.9 has.
bool lowGap(double anionGapShown);

/// 10 <= AGc <= 12, the high-normal line beside a metabolic acidosis
/// without `HAG`: 10 and 12 have it, 9.9 has not (12.1 is raised).
bool highNormalGap(double correctedGap);

}  // namespace lytes::acidbase
