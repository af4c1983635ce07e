#include "anion_gap.h"

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double gapPerGPerL = 0.25;
constexpr double lowestGap = 3;
constexpr double lowestHighNormalGap = 10;
constexpr double gPerLPerGPerDl = 10;
}  // namespace

double anionGap(double sodium, double chloride, double bicarbonate) { return round1(sodium - chloride - bicarbonate); }

double anionGapWithPotassium(double sodium, double potassium, double chloride, double bicarbonate) {
  return round1(sodium + potassium - chloride - bicarbonate);
}

double albuminGPerL(double typed, AlbuminUnit unit) {
  return unit == AlbuminUnit::gPerDl ? typed * gPerLPerGPerDl : typed;
}

double albuminInOtherUnit(double typed, AlbuminUnit unit) {
  return unit == AlbuminUnit::gPerDl ? round1(typed * gPerLPerGPerDl) : round2(typed / gPerLPerGPerDl);
}

double correctedAnionGap(double anionGapShown, std::optional<double> albuminInGPerL) {
  if (!albuminInGPerL) return anionGapShown;
  return round1(anionGapShown + gapPerGPerL * (normalAlbumin - *albuminInGPerL));
}

bool raisedGap(double correctedGap) { return above(correctedGap, highestNormalGap); }

bool lowGap(double anionGapShown) { return below(anionGapShown, lowestGap); }

bool highNormalGap(double correctedGap) {
  return atLeast(correctedGap, lowestHighNormalGap) && atMost(correctedGap, highestNormalGap);
}

}  // namespace lytes::acidbase
