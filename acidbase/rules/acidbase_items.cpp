#include "acidbase_items.h"

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
constexpr std::string_view retype = "Check the value, then type it again.";

constexpr RefusalLines phReasons = {"The pH is accepted from 6.5 to 8.",
                                    "If it is real, it is outside this program: treat with an expert now."};
constexpr RefusalLines mmHgReasons = {"pCO2 in mmHg is accepted from 5 to 200.",
                                      "For kPa go back: type 0 to choose the unit again."};
constexpr RefusalLines kPaReasons = {"pCO2 in kPa is accepted from 0.7 to 26.6.",
                                     "For mmHg go back: type 0 to choose the unit again."};
constexpr RefusalLines bicarbonateReasons = {"Bicarbonate is accepted from 1 to 60 mmol/l.",
                                             "Type the value the blood gas reports with this pH."};
constexpr RefusalLines sodiumReasons = {"Sodium is accepted from 100 to 180 mmol/l.", retype};
constexpr RefusalLines chlorideReasons = {"Chloride is accepted from 60 to 150 mmol/l.", retype};
constexpr RefusalLines potassiumReasons = {"Potassium is accepted from 1 to 10 mmol/l.", retype};
constexpr RefusalLines albuminGPerLReasons = {"Albumin in g/l is accepted from 5 to 70.",
                                              "For g/dl go back: type 0 to choose the unit again."};
constexpr RefusalLines albuminGPerDlReasons = {"Albumin in g/dl is accepted from 0.5 to 7.",
                                               "For g/l go back: type 0 to choose the unit again."};
constexpr RefusalLines lactateReasons = {"Lactate is accepted from 0.1 to 30 mmol/l.",
                                         "From mg/dl: divide by 9 (9 mg/dl = 1 mmol/l)."};
constexpr RefusalLines ketoneReasons = {"Ketones are accepted from 0 to 15 mmol/l.",
                                        "Type blood beta-hydroxybutyrate, not a urine test."};
constexpr RefusalLines glucoseMgPerDlReasons = {"Glucose in mg/dl is accepted from 20 to 2000.",
                                                "For mmol/l go back: type 0 to choose the unit again."};
constexpr RefusalLines glucoseMmolPerLReasons = {"Glucose in mmol/l is accepted from 1.1 to 111.",
                                                 "For mg/dl go back: type 0 to choose the unit again."};
constexpr RefusalLines serumOsmolalityReasons = {"Serum osmolality is accepted from 200 to 500 mOsm/kg.", retype};
constexpr RefusalLines ureaMmolPerLReasons = {"Urea is accepted from 0.5 to 100 mmol/l.",
                                              "For BUN or urea in mg/dl go back: type 0."};
constexpr RefusalLines bunReasons = {"BUN is accepted from 1 to 280 mg/dl.",
                                     "For urea go back: type 0 to choose the unit again."};
constexpr RefusalLines ureaMgPerDlReasons = {"Urea in mg/dl is accepted from 3 to 600.",
                                             "For BUN or mmol/l go back: type 0."};
constexpr RefusalLines ethanolMmolPerLReasons = {"Ethanol is accepted from 0.1 to 150 mmol/l.",
                                                 "None or not measured: type 0, then <3>."};
constexpr RefusalLines ethanolMgPerDlReasons = {"Ethanol in mg/dl is accepted from 1 to 700.",
                                                "None or not measured: type 0, then <3>."};
constexpr std::string_view detectionLimit = "Type 1 if it is below the detection limit.";
constexpr RefusalLines urineSodiumReasons = {"Urine sodium is accepted from 1 to 400 mmol/l.", detectionLimit};
constexpr RefusalLines urinePotassiumReasons = {"Urine potassium is accepted from 1 to 300 mmol/l.", detectionLimit};
constexpr RefusalLines urineChlorideReasons = {"Urine chloride is accepted from 1 to 400 mmol/l.", detectionLimit};
constexpr RefusalLines urinePhReasons = {"Urine pH is accepted from 4.5 to 8.5.",
                                         "Use a fresh sample; a meter is better than a strip."};
constexpr RefusalLines urineOsmolalityReasons = {"Urine osmolality is accepted from 50 to 1500 mOsm/kg.", retype};
constexpr RefusalLines urineUreaReasons = {"Urine urea is accepted from 1 to 1500 mmol/l.",
                                           "For urea nitrogen in mg/dl go back: type 0."};
constexpr RefusalLines urineUreaNitrogenReasons = {"Urine urea nitrogen is accepted from 3 to 4200 mg/dl.",
                                                   "For urea in mmol/l go back: type 0."};

constexpr std::string_view threeDecimalsReason = "Type at most three decimals, e.g. 7.385.";
constexpr std::string_view twoDecimalsReason = "Type at most two decimals, e.g. 5.33.";
constexpr std::string_view oneDecimalReason = "Type at most one decimal, e.g. 24.5.";

// The lowest pCO2 in mmHg, and the highest in kPa, taken without asking for
// the unit; the lowest albumin in g/l; hypona's glucose edges.
constexpr double lowestLikelyMmHg = 15;
constexpr double highestLikelyKPa = 15;
constexpr double lowestLikelyAlbuminGPerL = 10;
constexpr double lowestLikelyGlucoseMgPerDl = 40;
constexpr double highestLikelyGlucoseMmolPerL = 60;
// A serum osmolality this far below twice the sodium is asked about.
constexpr double osmolalityBelowTwiceSodium = 10;

// A typed value of acidbase: no sign, its limits inclusive in double
// precision, `decimals` at most after the point.
TypedValue value(std::string_view name, std::string_view unit, double lowest, double highest, int decimals,
                 const RefusalLines& refusal, int row) {
  return {.name = name,
          .unit = unit,
          .limits = {.lowest = lowest, .highest = highest},
          .typing = {.signAllowed = false, .mostDecimals = decimals},
          .unitInPrompt = !unit.empty(),
          .refusal = refusal,
          .row = row};
}

struct NamedItem {
  Item item;
  TypedValue value;
};

const NamedItem items[] = {
    {Item::pH, value("pH", "", 6.5, 8, 3, phReasons, 3)},
    {Item::pco2MmHg, value("pCO2", "mmHg", 5, 200, 1, mmHgReasons, 4)},
    {Item::pco2KPa, value("pCO2", "kPa", 0.7, 26.6, 2, kPaReasons, 4)},
    {Item::bicarbonate, value("bicarbonate (HCO3)", "mmol/l", 1, 60, 1, bicarbonateReasons, 5)},
    {Item::serumSodium, value("serum sodium", "mmol/l", 100, 180, 1, sodiumReasons, 3)},
    {Item::serumChloride, value("serum chloride", "mmol/l", 60, 150, 1, chlorideReasons, 4)},
    {Item::serumPotassium, value("serum potassium", "mmol/l", 1, 10, 1, potassiumReasons, 5)},
    {Item::albuminGPerL, value("albumin", "g/l", 5, 70, 1, albuminGPerLReasons, 6)},
    {Item::albuminGPerDl, value("albumin", "g/dl", 0.5, 7, 1, albuminGPerDlReasons, 6)},
    {Item::lactate, value("lactate", "mmol/l", 0.1, 30, 1, lactateReasons, 3)},
    {Item::ketones, value("ketones (beta-hydroxybutyrate)", "mmol/l", 0, 15, 1, ketoneReasons, 4)},
    {Item::glucoseMgPerDl, value("glucose", "mg/dl", 20, 2000, 1, glucoseMgPerDlReasons, 5)},
    {Item::glucoseMmolPerL, value("glucose", "mmol/l", 1.1, 111, 1, glucoseMmolPerLReasons, 5)},
    {Item::serumOsmolality, value("serum osmolality", "mOsm/kg", 200, 500, 1, serumOsmolalityReasons, 6)},
    {Item::ureaMmolPerL, value("urea", "mmol/l", 0.5, 100, 1, ureaMmolPerLReasons, 7)},
    {Item::bunMgPerDl, value("BUN", "mg/dl", 1, 280, 1, bunReasons, 7)},
    {Item::ureaMgPerDl, value("urea", "mg/dl", 3, 600, 1, ureaMgPerDlReasons, 7)},
    {Item::ethanolMmolPerL, value("ethanol", "mmol/l", 0.1, 150, 1, ethanolMmolPerLReasons, 8)},
    {Item::ethanolMgPerDl, value("ethanol", "mg/dl", 1, 700, 1, ethanolMgPerDlReasons, 8)},
    {Item::urineSodium, value("urine sodium", "mmol/l", 1, 400, 1, urineSodiumReasons, 3)},
    {Item::urinePotassium, value("urine potassium", "mmol/l", 1, 300, 1, urinePotassiumReasons, 4)},
    {Item::urineChloride, value("urine chloride", "mmol/l", 1, 400, 1, urineChlorideReasons, 5)},
    {Item::urineChlorideAlone, value("urine chloride", "mmol/l", 1, 400, 1, urineChlorideReasons, 3)},
    {Item::urinePh, value("urine pH", "", 4.5, 8.5, 1, urinePhReasons, 6)},
    {Item::urineOsmolality, value("urine osmolality", "mOsm/kg", 50, 1500, 1, urineOsmolalityReasons, 7)},
    {Item::urineUreaMmolPerL, value("urine urea", "mmol/l", 1, 1500, 1, urineUreaReasons, 8)},
    // Named for what is typed: urea nitrogen in mg/dl is less than half the
    // urea in mg/dl.
    {Item::urineUreaNitrogenMgPerDl, value("urine urea nitrogen", "mg/dl", 3, 4200, 1, urineUreaNitrogenReasons, 8)},
};

bool hasUnitChoice(Item item) {
  switch (item) {
    case Item::pco2MmHg:
    case Item::pco2KPa:
    case Item::albuminGPerL:
    case Item::albuminGPerDl:
    case Item::glucoseMgPerDl:
    case Item::glucoseMmolPerL:
    case Item::ureaMmolPerL:
    case Item::bunMgPerDl:
    case Item::ureaMgPerDl:
    case Item::ethanolMmolPerL:
    case Item::ethanolMgPerDl:
    case Item::urineUreaMmolPerL:
    case Item::urineUreaNitrogenMgPerDl:
      return true;
    default:
      return false;
  }
}
}  // namespace

const TypedValue& valueItem(Item item) {
  for (const NamedItem& named : items)
    if (named.item == item) return named.value;
  return items[0].value;  // not reached: every item is in the table
}

std::optional<RefusalLines> refusalOf(Item item, const TypedNumber& typed) {
  const std::string_view decimalsReason = item == Item::pH        ? threeDecimalsReason
                                          : item == Item::pco2KPa ? twoDecimalsReason
                                                                  : oneDecimalReason;
  return lytes::refusalOf(valueItem(item), typed, decimalsReason);
}

bool returnsToUnitChoice(Item item, const TypedNumber& typed) {
  return hasUnitChoice(item) && typed.value && *typed.value == 0;
}

std::optional<std::string_view> unitQuestion(Item item, double typed) {
  switch (item) {
    case Item::pco2MmHg:
      if (below(typed, lowestLikelyMmHg)) return "Below 15 mmHg (2 kPa). Is the unit mmHg? (Y/N)";
      break;
    case Item::pco2KPa:
      if (above(typed, highestLikelyKPa)) return "Above 15 kPa (112.5 mmHg). Is the unit kPa? (Y/N)";
      break;
    case Item::albuminGPerL:
      if (below(typed, lowestLikelyAlbuminGPerL)) return "Below 10 g/l (1 g/dl). Is the unit g/l? (Y/N)";
      break;
    case Item::glucoseMgPerDl:
      if (below(typed, lowestLikelyGlucoseMgPerDl)) return "Below 40 mg/dl (2.2 mmol/l). Is the unit mg/dl? (Y/N)";
      break;
    case Item::glucoseMmolPerL:
      if (above(typed, highestLikelyGlucoseMmolPerL)) return "Above 60 mmol/l (1080 mg/dl). Is the unit mmol/l? (Y/N)";
      break;
    default:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> osmolalityQuestion(double osmolality, double sodium) {
  const double lowest = 2 * sodium - osmolalityBelowTwiceSodium;
  if (!below(osmolality, lowest)) return std::nullopt;
  return "Far below twice the sodium (under " + shownText(lowest) + "). Is the value right? (Y/N)";
}

std::string valueLine(Item item, double typed, std::string_view afterUnit) {
  const TypedValue& entry = valueItem(item);
  const std::string number = item == Item::pH ? pHText(typed) : shownText(typed);
  std::string unit(entry.unit);
  if (!afterUnit.empty()) unit += (unit.empty() ? "" : " ") + std::string(afterUnit);
  std::string line = lytes::valueLine(entry.name, number, unit);
  if (unit.empty()) line.pop_back();  // the blank before a unit that is not there
  return line;
}

}  // namespace lytes::acidbase
