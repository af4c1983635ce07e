#include "henderson.h"

#include <cmath>

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double hendersonFactor = 24;
constexpr double fitsUpTo = 0.03;
constexpr double questionedUpTo = 0.10;
}  // namespace

double pco2MmHg(double typed, Pco2Unit unit) { return unit == Pco2Unit::kPa ? typed * mmHgPerKPa : typed; }

double pco2InOtherUnit(double typed, Pco2Unit unit) {
  return unit == Pco2Unit::kPa ? round1(typed * mmHgPerKPa) : round2(typed / mmHgPerKPa);
}

HendersonCheck henderson(double pH, double pco2InMmHg, double bicarbonate) {
  const double hydrogen = hendersonFactor * pco2InMmHg / bicarbonate;
  const double computedPh = round2(9 - std::log10(hydrogen));
  const double difference = round2(std::fabs(pH - computedPh));
  const HendersonFit fit = above(difference, questionedUpTo) ? HendersonFit::refused
                           : above(difference, fitsUpTo)     ? HendersonFit::fitsPoorly
                                                             : HendersonFit::fits;
  return {.hydrogen = round1(hydrogen), .computedPh = computedPh, .difference = difference, .fit = fit};
}

double hydrogenOfPh(double pH) { return round1(std::pow(10.0, 9 - pH)); }

}  // namespace lytes::acidbase
