#pragma once
// The values hypona asks to be typed, each a TypedValue: the name and unit
// of its value line, the accepted range (inclusive, compared in double
// precision), the two lines that say why a value is refused, and the row of
// its value line. A value outside its range is never clamped: a sodium of 89
// is far more often a typing or unit error than real, and a real one needs an
// expert, not a retype.
#include <optional>
#include <string>

#include "typed_value.h"

namespace lytes::sodium {

enum class Item {
  serumSodium,
  glucoseMgDl,
  glucoseMmolL,
  serumOsmolality,
  urineOsmolality,
  urineSodium,
  weight,
  age,
  startSodium,
  sodiumNow,
  hours,
};

/// Laboratories report sodium, glucose and osmolality to one decimal at
/// most, and one decimal bounds every line the program prints: a line is
/// digits with at most one point and at most one digit after it. A sign, a
/// decimal comma, an exponent, a second point or a second decimal is
/// refused, never read as a shorter number.
inline constexpr TypingRules typingRules{.signAllowed = false, .mostDecimals = 1};

const TypedValue& valueItem(Item item);

/// Why a typed line is refused (rows 21 and 22), or nothing when its value
/// lies within the item's range.
std::optional<RefusalLines> refusalOf(Item item, const TypedNumber& typed);

/// The value line of an item: its name, the value, its unit.
std::string valueLine(Item item, double value);

}  // namespace lytes::sodium
