#include "primary_disorder.h"

#include <cmath>

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double lowestNormalPh = 7.35;
constexpr double highestNormalPh = 7.45;
constexpr double middlePh = 7.40;
constexpr double normalPco2 = 40;
constexpr double normalBicarbonate = 24;

Classification venous(double pH, bool mLow, bool mHigh) {
  switch (phBand(pH)) {
    case PhBand::acidemia:
      return {mLow ? Primary::metabolicAcidosis : Primary::venousRespiratoryAcidosis, PrimaryNote::none};
    case PhBand::alkalemia:
      return {mHigh ? Primary::metabolicAlkalosis : Primary::venousRespiratoryAlkalosis, PrimaryNote::none};
    case PhBand::normal:
      break;
  }
  if (mLow) return {Primary::metabolicAcidosis, PrimaryNote::venousNormal};
  if (mHigh) return {Primary::metabolicAlkalosis, PrimaryNote::venousNormal};
  return {Primary::none, PrimaryNote::none};
}
}  // namespace

PhBand phBand(double pH) {
  if (below(pH, lowestNormalPh)) return PhBand::acidemia;
  if (above(pH, highestNormalPh)) return PhBand::alkalemia;
  return PhBand::normal;
}

Classification classify(Sample sample, double pH, double pco2InMmHg, double bicarbonate) {
  const bool mLow = below(bicarbonate, lowestNormalBicarbonate);
  const bool mHigh = above(bicarbonate, highestNormalBicarbonate);
  if (sample == Sample::venous) return venous(pH, mLow, mHigh);
  const bool rLow = below(pco2InMmHg, lowestNormalPco2);
  const bool rHigh = above(pco2InMmHg, highestNormalPco2);
  if (mLow && rHigh) return {Primary::mixedAcidosis, PrimaryNote::none};
  if (mHigh && rLow) return {Primary::mixedAlkalosis, PrimaryNote::none};
  switch (phBand(pH)) {
    case PhBand::acidemia:
      if (mLow) return {Primary::metabolicAcidosis, PrimaryNote::none};
      if (rHigh) return {Primary::respiratoryAcidosis, PrimaryNote::none};
      // Both within range: the larger relative deviation from normal leads.
      return {atLeast(std::log(pco2InMmHg / normalPco2), std::log(normalBicarbonate / bicarbonate))
                  ? Primary::respiratoryAcidosis
                  : Primary::metabolicAcidosis,
              PrimaryNote::border};
    case PhBand::alkalemia:
      if (mHigh) return {Primary::metabolicAlkalosis, PrimaryNote::none};
      if (rLow) return {Primary::respiratoryAlkalosis, PrimaryNote::none};
      return {atLeast(std::log(normalPco2 / pco2InMmHg), std::log(bicarbonate / normalBicarbonate))
                  ? Primary::respiratoryAlkalosis
                  : Primary::metabolicAlkalosis,
              PrimaryNote::border};
    case PhBand::normal:
      break;
  }
  if (mLow && rLow)
    return {below(pH, middlePh) ? Primary::metabolicAcidosis : Primary::respiratoryAlkalosis, PrimaryNote::side};
  if (mHigh && rHigh)
    return {above(pH, middlePh) ? Primary::metabolicAlkalosis : Primary::respiratoryAcidosis, PrimaryNote::side};
  if (mLow) return {Primary::metabolicAcidosis, PrimaryNote::none};
  if (mHigh) return {Primary::metabolicAlkalosis, PrimaryNote::none};
  if (rHigh) return {Primary::respiratoryAcidosis, PrimaryNote::none};
  if (rLow) return {Primary::respiratoryAlkalosis, PrimaryNote::none};
  return {Primary::none, PrimaryNote::none};
}

bool hasMetabolicAcidosis(Primary primary, SecondDisorder second) {
  return primary == Primary::metabolicAcidosis || primary == Primary::mixedAcidosis ||
         second == SecondDisorder::metabolicAcidosis;
}

bool hasMetabolicAlkalosis(Primary primary, SecondDisorder second, bool deltaAlkalosis) {
  return primary == Primary::metabolicAlkalosis || primary == Primary::mixedAlkalosis ||
         second == SecondDisorder::metabolicAlkalosis || deltaAlkalosis;
}

bool hasRespiratoryAcidosis(Primary primary, SecondDisorder second) {
  return primary == Primary::respiratoryAcidosis || primary == Primary::mixedAcidosis ||
         primary == Primary::venousRespiratoryAcidosis || second == SecondDisorder::respiratoryAcidosis;
}

bool hasRespiratoryAlkalosis(Primary primary, SecondDisorder second) {
  return primary == Primary::respiratoryAlkalosis || primary == Primary::mixedAlkalosis ||
         primary == Primary::venousRespiratoryAlkalosis || second == SecondDisorder::respiratoryAlkalosis;
}

}  // namespace lytes::acidbase
