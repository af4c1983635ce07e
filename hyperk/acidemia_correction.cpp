#include "acidemia_correction.h"

#include "numbers.h"

namespace lytes {

namespace {
constexpr double potassiumPerPhUnit = 6;
// 6 x 7.38 as the single-precision value it was always held in.
constexpr double neutralPhTerm = 44.28000068664551;
}  // namespace

float potassiumCorrectedForAcidemia(double measuredPotassium, double serumPh) {
  // One operation per statement, so that each result is rounded where the
  // rule rounds it.
  const double phTerm = potassiumPerPhUnit * serumPh;
  const double raised = measuredPotassium + phTerm;
  const double corrected = raised - neutralPhTerm;
  return roundTenthAt495(static_cast<float>(corrected));
}

}  // namespace lytes
