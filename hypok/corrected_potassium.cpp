#include "corrected_potassium.h"

#include "numbers.h"

namespace lytes {

float correctedPotassium(double measuredPotassium, double ph) {
  const double phShift = ph * 6.0;
  const double raised = measuredPotassium + phShift;
  const double corrected = raised - 44.64;
  return roundTenthAt495(static_cast<float>(corrected));
}

}  // namespace lytes
