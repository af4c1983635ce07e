#pragma once
// The values hypona asks to be typed: the name and units of each value
// line, the accepted range, and the two lines that say why a value is
// refused. A value outside its range is never clamped: a sodium of 89 is far
// more often a typing or unit error than real, and a real one needs an
// expert, not a retype.
#include <array>
#include <optional>
#include <string>
#include <string_view>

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

using ReasonLines = std::array<std::string_view, 2>;

struct ValueItem {
  std::string_view label;  // the value line's name, and the prompt's
  std::string_view units;  // after the value; in the prompt unless promptUnits is false
  double lowest;           // inclusive
  double highest;          // inclusive
  ReasonLines refusal;
  /// Below the range when it has its own reasons (a child's age).
  std::optional<ReasonLines> refusalBelow = std::nullopt;
  bool promptUnits = true;
};

const ValueItem& valueItem(Item item);

/// "Enter the serum sodium in mmol/l and press RETURN".
std::string promptFor(Item item);

/// Why a typed line is refused (rows 21 and 22), or nothing when its value
/// lies within the item's range.
std::optional<ReasonLines> refusalOf(Item item, const TypedValue& typed);

}  // namespace lytes::sodium
