#include "urine_gaps.h"

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double lowestReadableUrineSodium = 20;
constexpr double lowestExcretedOsmolalGap = 150;
constexpr double highestAcidUrinePh = 5.5;
constexpr double ureaNitrogenMgPerDlPerMmol = 2.8;
constexpr double lowPotassium = 3.5;
constexpr double highPotassium = 5.0;
}  // namespace

double urineAnionGap(double urineSodium, double urinePotassium, double urineChloride) {
  return round1(urineSodium + urinePotassium - urineChloride);
}

bool urineAnionGapReadable(double urineSodium) { return atLeast(urineSodium, lowestReadableUrineSodium); }

bool urineAnionGapNegative(double urineAnionGapShown) { return below(urineAnionGapShown, 0); }

double urineUreaMmolPerL(double typed, UrineUreaUnit unit) {
  return unit == UrineUreaUnit::ureaNitrogenMgPerDl ? typed / ureaNitrogenMgPerDlPerMmol : typed;
}

double urineUreaShown(double typed, UrineUreaUnit unit) { return round1(urineUreaMmolPerL(typed, unit)); }

double urineOsmolalGap(double urineOsmolality, double urineSodium, double urinePotassium, double urineUreaInMmol) {
  return round1(urineOsmolality - round1(2 * (urineSodium + urinePotassium) + urineUreaInMmol));
}

double urineAmmonium(double urineOsmolalGapShown) { return round1(urineOsmolalGapShown / 2); }

bool urineOsmolalGapLow(double urineOsmolalGapShown) { return below(urineOsmolalGapShown, lowestExcretedOsmolalGap); }

Ammonium ammoniumStatus(std::optional<double> urineAnionGapShown, std::optional<double> urineSodium,
                        std::optional<double> urineOsmolalGapShown) {
  if (urineOsmolalGapShown) return urineOsmolalGapLow(*urineOsmolalGapShown) ? Ammonium::low : Ammonium::high;
  if (urineAnionGapShown && urineSodium && urineAnionGapReadable(*urineSodium))
    return urineAnionGapNegative(*urineAnionGapShown) ? Ammonium::high : Ammonium::low;
  return Ammonium::unknown;
}

bool urinePhAbove5_5(double urinePh) { return above(urinePh, highestAcidUrinePh); }

NormalGapConclusion normalGapConclusion(Ammonium ammonium, double potassium, std::optional<double> urinePh) {
  const bool high = above(potassium, highPotassium);
  switch (ammonium) {
    case Ammonium::low:
      if (high) return NormalGapConclusion::type4RtaOrCkd;
      if (!urinePh) return NormalGapConclusion::distalRtaOrKidneyDisease;
      return urinePhAbove5_5(*urinePh) ? NormalGapConclusion::distalRta : NormalGapConclusion::kidneyDiseaseRepeat;
    case Ammonium::high:
      return NormalGapConclusion::ammoniumExcreted;
    case Ammonium::unknown:
      break;
  }
  if (below(potassium, lowPotassium)) return NormalGapConclusion::lowPotassiumSendUrine;
  if (high) return NormalGapConclusion::highPotassiumType4OrDrug;
  return NormalGapConclusion::sendUrine;
}

std::string_view normalGapConclusionLine(NormalGapConclusion conclusion) {
  switch (conclusion) {
    case NormalGapConclusion::type4RtaOrCkd:
      return "Little ammonium, high potassium: type 4 RTA (low aldosterone effect) or CKD.";
    case NormalGapConclusion::distalRta:
      return "Little ammonium, urine pH above 5.5: distal (type 1) RTA.";
    case NormalGapConclusion::kidneyDiseaseRepeat:
      return "Little ammonium, urine pH 5.5 or less: kidney disease? Repeat, fresh urine.";
    case NormalGapConclusion::distalRtaOrKidneyDisease:
      return "Little ammonium, potassium not high: distal (type 1) RTA or kidney disease.";
    case NormalGapConclusion::ammoniumExcreted:
      return "Ammonium excreted: gut HCO3 loss, proximal (type 2) RTA, or a saline load.";
    case NormalGapConclusion::lowPotassiumSendUrine:
      return "Low potassium: diarrhoea, or RTA type 1 or 2; send urine Na, K and Cl.";
    case NormalGapConclusion::highPotassiumType4OrDrug:
      return "High potassium: type 4 RTA, CKD, or a drug (e.g. ACE inhibitor, trimethoprim).";
    case NormalGapConclusion::sendUrine:
      break;
  }
  return "Send urine sodium, potassium and chloride (osmolality, urea) before alkali.";
}

}  // namespace lytes::acidbase
