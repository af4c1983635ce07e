#include "toxic_alcohol.h"

#include "acidbase_numbers.h"

namespace lytes::acidbase {

std::string extripPhLine(double pH) {
  const std::string start = "pH " + pHText(pH);
  if (atMost(pH, highestMethanolDialysisPh))
    return start + ": 7.15 or less: a dialysis criterion in methanol poisoning.";
  return start + ": above 7.15 (methanol criterion: 7.15 or less).";
}

std::string extripAnionGapLine(double anionGapShown) {
  const std::string start = "Anion gap " + shownText(anionGapShown);
  if (above(anionGapShown, methanolDialysisGap))
    return start + ": over 24: a dialysis criterion in methanol poisoning.";
  return start + ": 24 or less (methanol criterion: over 24).";
}

std::string extripGapWithPotassiumLine(double gapWithPotassiumShown) {
  const std::string start = "Gap with K " + shownText(gapWithPotassiumShown);
  if (above(gapWithPotassiumShown, glycolRecommendedGapWithPotassium))
    return start + ": over 27: dialysis recommended in ethylene glycol.";
  if (atLeast(gapWithPotassiumShown, glycolSuggestedGapWithPotassium))
    return start + ": 23 to 27: dialysis suggested in ethylene glycol.";
  return start + ": under 23 (ethylene glycol: suggested 23 to 27, over 27).";
}

std::string extripOsmolarGapLine(std::optional<double> osmolarGapShown) {
  if (!osmolarGapShown) return "Osmolar gap not measured: send osmolality, methanol and EG levels now.";
  const std::string start = "Osmolar gap " + shownText(*osmolarGapShown);
  if (above(*osmolarGapShown, glycolDialysisOsmolarGap))
    return start + ": over 50: dialysis suggested in ethylene glycol.";
  return start + ": 50 or less (ethylene glycol, with fomepizole: over 50).";
}

}  // namespace lytes::acidbase
