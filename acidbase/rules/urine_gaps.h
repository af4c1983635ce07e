#pragma once
// The normal-gap acidosis by the urine: the urine anion gap and the urine
// osmolal gap as indices of urine ammonium (NH4), and the conclusion of
// row 16 from the ammonium, the serum potassium and the urine pH.
#include <optional>
#include <string_view>

namespace lytes::acidbase {

/// `UAG` = round1(UNa + UK - UCl).
double urineAnionGap(double urineSodium, double urinePotassium, double urineChloride);

/// The urine anion gap cannot be read with a urine sodium under 20 (low
/// distal delivery): 20 reads, 19.9 does not.
bool urineAnionGapReadable(double urineSodium);

/// Negative (below 0): ammonium is excreted; 0 counts as "zero or positive".
bool urineAnionGapNegative(double urineAnionGapShown);

enum class UrineUreaUnit { mmolPerL, ureaNitrogenMgPerDl };

/// The urine urea in mmol/l, unrounded: typed, or urea nitrogen mg/dl / 2.8.
double urineUreaMmolPerL(double typed, UrineUreaUnit unit);

/// The urine urea in mmol/l as shown beside a typed mg/dl (round1).
double urineUreaShown(double typed, UrineUreaUnit unit);

/// `UOG` = round1(Uosm - round1(2 x (UNa + UK) + urea in mmol/l)). Only
/// without glucose in the urine.
double urineOsmolalGap(double urineOsmolality, double urineSodium, double urinePotassium, double urineUreaInMmol);

/// The ammonium shown beside it: round1(UOG / 2).
double urineAmmonium(double urineOsmolalGapShown);

/// Under 150: little ammonium; 150 or more: ammonium is excreted (149.9 /
/// 150).
bool urineOsmolalGapLow(double urineOsmolalGapShown);

/// `NH4`, the ammonium status: by the urine osmolal gap when computed, else
/// by the urine anion gap when readable (urine sodium 20 or more), else
/// unknown.
enum class Ammonium { low, high, unknown };

/// `urineAnionGapShown` and `urineSodium` together, or both nothing (no urine
/// electrolytes); `urineOsmolalGapShown` nothing when not computed.
Ammonium ammoniumStatus(std::optional<double> urineAnionGapShown, std::optional<double> urineSodium,
                        std::optional<double> urineOsmolalGapShown);

/// Urine pH above 5.5 (5.5 is not; 5.6 is).
bool urinePhAbove5_5(double urinePh);

/// Row 16 of the normal-gap screen, the table of 3.7 (K the serum potassium,
/// the urine pH nothing when not typed):
enum class NormalGapConclusion {
  type4RtaOrCkd,             // low NH4, K > 5.0, any urine pH
  distalRta,                 // low NH4, K <= 5.0, urine pH > 5.5
  kidneyDiseaseRepeat,       // low NH4, K <= 5.0, urine pH <= 5.5
  distalRtaOrKidneyDisease,  // low NH4, K <= 5.0, no urine pH
  ammoniumExcreted,          // high NH4: gut loss, proximal RTA, a saline load
  lowPotassiumSendUrine,     // unknown NH4, K < 3.5
  highPotassiumType4OrDrug,  // unknown NH4, K > 5.0
  sendUrine,                 // unknown NH4, K 3.5 to 5.0
};
NormalGapConclusion normalGapConclusion(Ammonium ammonium, double potassium, std::optional<double> urinePh);

/// Its line: «Little ammonium, high potassium: type 4 RTA (low aldosterone
/// effect) or CKD.» and the others of the table, word for word.
std::string_view normalGapConclusionLine(NormalGapConclusion conclusion);

}  // namespace lytes::acidbase
