#include "compensation.h"

#include <algorithm>

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double metabolicBand = 2;  // +/- around Winter's value and the respiratory rules
constexpr double alkalosisBand = 5;  // +/- around 40 + 0.7 x (HCO3 - 24)
constexpr double normalPco2 = 40;
constexpr double normalBicarbonate = 24;

// A pCO2 in mmHg as shown in the typed unit.
double shownPco2(double mmHg, Pco2Unit unit) {
  return unit == Pco2Unit::kPa ? round2(mmHg / mmHgPerKPa) : round1(mmHg);
}

struct Rule {
  double acute;
  double chronic;
};

// HCO3 change per 10 mmHg of pCO2 change.
constexpr Rule respiratoryAcidosisRule{1, 3.5};
constexpr Rule respiratoryAlkalosisRule{2, 4};
}  // namespace

BandVerdict judged(double typed, const ExpectedBand& shown) {
  if (below(typed, shown.lowest)) return BandVerdict::below;
  if (above(typed, shown.highest)) return BandVerdict::above;
  return BandVerdict::within;
}

ExpectedBand expectedPco2(Primary primary, double bicarbonate, Pco2Unit unit) {
  double lowest = 0;
  double highest = 0;
  if (primary == Primary::metabolicAlkalosis) {
    const double expected = normalPco2 + 0.7 * (bicarbonate - normalBicarbonate);
    highest = std::min(expected + alkalosisBand, highestExpectedPco2);
    lowest = std::min(expected - alkalosisBand, highest);
  } else {
    const double expected = 1.5 * bicarbonate + 8;
    lowest = expected - metabolicBand;
    highest = expected + metabolicBand;
  }
  return {shownPco2(lowest, unit), shownPco2(highest, unit)};
}

ExpectedBand expectedBicarbonate(Primary primary, Duration duration, double pco2InMmHg) {
  const Rule rule = primary == Primary::respiratoryAlkalosis ? respiratoryAlkalosisRule : respiratoryAcidosisRule;
  const double tens = (pco2InMmHg - normalPco2) / 10;
  const double acute = normalBicarbonate + rule.acute * tens;
  const double chronic = normalBicarbonate + rule.chronic * tens;
  switch (duration) {
    case Duration::acute:
      return {round1(acute - metabolicBand), round1(acute + metabolicBand)};
    case Duration::chronic:
      return {round1(chronic - metabolicBand), round1(chronic + metabolicBand)};
    case Duration::notKnown:
      break;
  }
  return {round1(std::min(acute, chronic) - metabolicBand), round1(std::max(acute, chronic) + metabolicBand)};
}

SecondDisorder secondDisorder(Primary primary, BandVerdict verdict) {
  if (verdict == BandVerdict::within) return SecondDisorder::none;
  const bool low = verdict == BandVerdict::below;
  switch (primary) {
    case Primary::metabolicAcidosis:
    case Primary::metabolicAlkalosis:
      return low ? SecondDisorder::respiratoryAlkalosis : SecondDisorder::respiratoryAcidosis;
    case Primary::respiratoryAcidosis:
    case Primary::respiratoryAlkalosis:
      return low ? SecondDisorder::metabolicAcidosis : SecondDisorder::metabolicAlkalosis;
    default:
      return SecondDisorder::none;
  }
}

}  // namespace lytes::acidbase
