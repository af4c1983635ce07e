#include "corrected_potassium.h"

#include "numbers.h"

namespace lytes {

namespace {
constexpr double potassiumPerPhUnit = 6;
}  // namespace

float correctedPotassium(double measuredPotassium, double ph, double referencePh) {
  // One operation per statement, so that each result is rounded where the
  // rule rounds it.
  const double phTerm = potassiumPerPhUnit * ph;
  const double raised = measuredPotassium + phTerm;
  const double referenceTerm = potassiumPerPhUnit * referencePh;
  const double corrected = raised - referenceTerm;
  return roundTenthAt495(static_cast<float>(corrected));
}

}  // namespace lytes
