#pragma once
// Beside a raised gap: the delta ratio and its four bands, the lactate and
// ketone bands, and whether lactate and ketones explain the gap.
#include <optional>

namespace lytes::acidbase {

/// `dAG` = round1(AGc - 12), the gap above normal.
double gapRise(double correctedGap);

/// True when the HCO3 is below 24, so that a fall and a ratio exist.
bool bicarbonateFallen(double bicarbonate);

/// `dH` = round1(24 - HCO3), the HCO3 fall (only when bicarbonateFallen).
double bicarbonateFall(double bicarbonate);

/// `r` = round2(dAG / dH) on the shown dAG and dH; nothing when the HCO3 is
/// 24 or more (a raised gap with an HCO3 of 24 or more means a metabolic
/// alkalosis as well). AGc 27.7, HCO3 6.3: 15.7 / 17.7 gives 0.89.
std::optional<double> deltaRatio(double correctedGap, double bicarbonate);

/// The band of the shown ratio: under 0.4 (`extraNAG`); 0.4 to under 0.8
/// (`extraNAG`); 0.8 to 2 inclusive, a high-gap acidosis alone; over 2
/// (`deltaAlk` unless a respiratory acidosis is present). 0.39 / 0.40, 0.79 /
/// 0.80 and 2.00 / 2.01 fall on either side.
enum class DeltaBand { underPoint4, point4ToUnderPoint8, point8To2, over2 };
DeltaBand deltaBand(double ratioShown);

/// `extraNAG`: a normal-gap acidosis as well (ratio under 0.8).
bool normalGapAcidosisAsWell(DeltaBand band);

/// `deltaAlk`: a metabolic alkalosis as well: a ratio over 2, or no ratio
/// (HCO3 24 or more), when there is no respiratory acidosis (`rAcid`), which
/// raises HCO3 itself.
bool deltaAlkalosis(std::optional<DeltaBand> band, bool respiratoryAcidosis);

/// Lactate (mmol/l): under 2 not raised; 2 to under 4 raised; 4 or more a
/// lactic acidosis.
enum class LactateBand { notRaised, raised, lacticAcidosis };
LactateBand lactateBand(double lactate);

/// Blood ketones (beta-hydroxybutyrate, mmol/l): under 0.6 not raised; 0.6
/// to under 3 ketosis; 3 or more the ketoacidosis level.
enum class KetoneBand { notRaised, ketosis, ketoacidosis };
KetoneBand ketoneBand(double ketones);

/// The urine ketone strip, asked only when no blood ketone result exists.
enum class UrineKetones { twoPlusOrMore, underTwoPlus, notDone };

/// The ketones of a pass: a blood result, or else the strip's answer.
struct KetoneResult {
  std::optional<double> blood = std::nullopt;        // beta-hydroxybutyrate, mmol/l
  std::optional<UrineKetones> strip = std::nullopt;  // only without a blood result
};

/// `KET3`: blood ketones 3 or more, or (no blood result) a strip of 2+ or more.
bool ketoacidosisLevel(const KetoneResult& ketones);

/// Row 12 of the Gap Acid screen.
enum class GapExplanation {
  explained,                 // KET3, or lactate + ketones >= dAG: no line
  measureLactateAndKetones,  // no lactate, no blood ketone, strip 2 or 3 (not KET3)
  lactateExplainsPart,       // not explained, lactate 4 or more
  notExplained,              // not explained, lactate under 4 or none
};

/// Whether lactate and ketones explain the gap rise (dAG, shown). Missing
/// values count 0; a strip under 2+ or not done counts 0. Explained when
/// KET3, or lactate + ketones >= dAG (within the tolerance). Lactate 6.3,
/// ketones 0.1, dAG 5.8: explained; lactate 7.4, ketones 0.2, dAG 22.3:
/// lactateExplainsPart.
GapExplanation gapExplanation(std::optional<double> lactate, const KetoneResult& ketones, double gapRiseShown);

}  // namespace lytes::acidbase
