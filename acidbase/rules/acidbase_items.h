#pragma once
// The values acidbase asks to be typed, each a TypedValue: the name and unit
// of its prompt and value line, the accepted range (inclusive, compared in
// double precision), the decimals a line may have (3 for a pH, 2 for kPa, 1
// for every other), the two lines that say why a value is refused, and the
// row of its value line. A value outside its range is refused, never clamped
// or rounded: the stored value is the typed one. The unit questions and the
// osmolality's plausibility question that follow an accepted value are here
// too.
#include <optional>
#include <string>
#include <string_view>

#include "typed_value.h"

namespace lytes::acidbase {

enum class Item {
  pH,                        // row 3, no unit; prompt «Enter the pH and press RETURN»
  pco2MmHg,                  // row 4
  pco2KPa,                   // row 4
  bicarbonate,               // «bicarbonate (HCO3)», row 5
  serumSodium,               // row 3
  serumChloride,             // row 4
  serumPotassium,            // row 5
  albuminGPerL,              // row 6
  albuminGPerDl,             // row 6
  lactate,                   // row 3
  ketones,                   // «ketones (beta-hydroxybutyrate)», row 4; 0 accepted
  glucoseMgPerDl,            // row 5, hypona's range and lines
  glucoseMmolPerL,           // row 5
  serumOsmolality,           // row 6
  ureaMmolPerL,              // «urea», row 7
  bunMgPerDl,                // «BUN», row 7
  ureaMgPerDl,               // «urea», row 7
  ethanolMmolPerL,           // row 8
  ethanolMgPerDl,            // row 8
  urineSodium,               // row 3
  urinePotassium,            // row 4
  urineChloride,             // row 5 (normal-gap path)
  urineChlorideAlone,        // «urine chloride», row 3 (metabolic alkalosis path)
  urinePh,                   // row 6, no unit
  urineOsmolality,           // row 7
  urineUreaMmolPerL,         // «urine urea», row 8
  urineUreaNitrogenMgPerDl,  // «urine urea», row 8
};

const TypedValue& valueItem(Item item);

/// Why a typed line is refused (rows 21 and 22), or nothing when its value
/// lies within the item's range. Too many decimals: the first line and
/// «Type at most three decimals, e.g. 7.385.» (pH), «Type at most two
/// decimals, e.g. 5.33.» (kPa) or «Type at most one decimal, e.g. 24.5.».
/// Call it after returnsToUnitChoice: a 0 at such an item is not refused.
std::optional<RefusalLines> refusalOf(Item item, const TypedNumber& typed);

/// A typed 0 at an item that follows a unit choice (pCO2, albumin, glucose,
/// urea, ethanol, urine urea) goes back to that choice; their limits never
/// include 0.
bool returnsToUnitChoice(Item item, const TypedNumber& typed);

/// The unit question after an accepted value, or nothing: a pCO2 below 15
/// mmHg «Below 15 mmHg (2 kPa). Is the unit mmHg? (Y/N)»; above 15 kPa
/// «Above 15 kPa (112.5 mmHg). Is the unit kPa? (Y/N)»; an albumin below
/// 10 g/l «Below 10 g/l (1 g/dl). Is the unit g/l? (Y/N)»; a glucose below
/// 40 mg/dl or above 60 mmol/l, hypona's questions. N goes back to the unit
/// choice.
std::optional<std::string_view> unitQuestion(Item item, double value);

/// The plausibility question of a serum osmolality below 2 x Na - 10, or
/// nothing: «Far below twice the sodium (under 254). Is the value right?
/// (Y/N)»; N asks for the osmolality again.
std::optional<std::string> osmolalityQuestion(double osmolality, double sodium);

/// The value line of an item: «pCO2», «bicarbonate (HCO3)», ... padded as
/// every value line, then its unit; a pH with at least two decimals
/// (pHText), every other value in shownText. `afterUnit`, when not empty,
/// follows the unit after a blank: «(= 5.33 kPa)». No blank ends a line
/// without a unit (the pH's).
std::string valueLine(Item item, double value, std::string_view afterUnit = {});

}  // namespace lytes::acidbase
