#include "thresholds.h"

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double severeAcidemiaPh = 7.10;
constexpr double severeAlkalemiaPh = 7.60;
constexpr double lowPotassium = 3.5;
constexpr double highPotassium = 5.0;
constexpr double highestVenousPco2 = 45;
constexpr double lowestNormalPh = 7.35;
constexpr double responsiveUrineChloride = 10;
constexpr double resistantUrineChloride = 20;
}  // namespace

bool severeAcidemia(double pH) { return below(pH, severeAcidemiaPh); }

bool severeAlkalemia(double pH) { return above(pH, severeAlkalemiaPh); }

PotassiumBand potassiumBand(double potassium) {
  if (below(potassium, lowPotassium)) return PotassiumBand::low;
  if (above(potassium, highPotassium)) return PotassiumBand::high;
  return PotassiumBand::normal;
}

bool venousPco2RulesOutHypercapnia(double pco2InMmHg) { return atMost(pco2InMmHg, highestVenousPco2); }

bool bicarbonateScreenShown(double pH, bool metabolicAcidosis, bool raisedGap) {
  return below(pH, lowestNormalPh) && (metabolicAcidosis || raisedGap);
}

UrineChlorideBand urineChlorideBand(double urineChloride) {
  if (below(urineChloride, responsiveUrineChloride)) return UrineChlorideBand::responsive;
  if (below(urineChloride, resistantUrineChloride)) return UrineChlorideBand::greyZone;
  return UrineChlorideBand::notResponsive;
}

}  // namespace lytes::acidbase
