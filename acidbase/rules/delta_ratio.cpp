#include "delta_ratio.h"

#include "acidbase_numbers.h"
#include "anion_gap.h"

namespace lytes::acidbase {

namespace {
constexpr double normalBicarbonate = 24;
constexpr double lowestAloneRatio = 0.8;
constexpr double lowestCombinedRatio = 0.4;
constexpr double highestAloneRatio = 2;
constexpr double raisedLactate = 2;
constexpr double lacticAcidosisLactate = 4;
constexpr double raisedKetones = 0.6;
constexpr double ketoacidosisKetones = 3;
}  // namespace

double gapRise(double correctedGap) { return round1(correctedGap - highestNormalGap); }

bool bicarbonateFallen(double bicarbonate) { return below(bicarbonate, normalBicarbonate); }

double bicarbonateFall(double bicarbonate) { return round1(normalBicarbonate - bicarbonate); }

std::optional<double> deltaRatio(double correctedGap, double bicarbonate) {
  if (!bicarbonateFallen(bicarbonate)) return std::nullopt;
  return round2(gapRise(correctedGap) / bicarbonateFall(bicarbonate));
}

DeltaBand deltaBand(double ratioShown) {
  if (below(ratioShown, lowestCombinedRatio)) return DeltaBand::underPoint4;
  if (below(ratioShown, lowestAloneRatio)) return DeltaBand::point4ToUnderPoint8;
  if (atMost(ratioShown, highestAloneRatio)) return DeltaBand::point8To2;
  return DeltaBand::over2;
}

bool normalGapAcidosisAsWell(DeltaBand band) {
  return band == DeltaBand::underPoint4 || band == DeltaBand::point4ToUnderPoint8;
}

bool deltaAlkalosis(std::optional<DeltaBand> band, bool respiratoryAcidosis) {
  if (respiratoryAcidosis) return false;
  return !band || *band == DeltaBand::over2;
}

LactateBand lactateBand(double lactate) {
  if (below(lactate, raisedLactate)) return LactateBand::notRaised;
  if (below(lactate, lacticAcidosisLactate)) return LactateBand::raised;
  return LactateBand::lacticAcidosis;
}

KetoneBand ketoneBand(double ketones) {
  if (below(ketones, raisedKetones)) return KetoneBand::notRaised;
  if (below(ketones, ketoacidosisKetones)) return KetoneBand::ketosis;
  return KetoneBand::ketoacidosis;
}

bool ketoacidosisLevel(const KetoneResult& ketones) {
  if (ketones.blood) return ketoneBand(*ketones.blood) == KetoneBand::ketoacidosis;
  return ketones.strip == UrineKetones::twoPlusOrMore;
}

GapExplanation gapExplanation(std::optional<double> lactate, const KetoneResult& ketones, double gapRiseShown) {
  if (ketoacidosisLevel(ketones)) return GapExplanation::explained;
  if (atLeast(lactate.value_or(0) + ketones.blood.value_or(0), gapRiseShown)) return GapExplanation::explained;
  if (!lactate && !ketones.blood) return GapExplanation::measureLactateAndKetones;
  return lactate && lactateBand(*lactate) == LactateBand::lacticAcidosis ? GapExplanation::lactateExplainsPart
                                                                         : GapExplanation::notExplained;
}

}  // namespace lytes::acidbase
