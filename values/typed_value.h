#pragma once
// The description of a value a program asks to be typed, the same in every
// program: its name and unit, its limits at the precision its rules give
// them, the decimals and sign a typed line may have, the two lines that say
// why a value is refused where the program has fixed ones, and the row its
// value line is shown on. A value outside its limits is refused, never
// clamped.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numbers.h"

namespace lytes {

/// The precision a value is compared with its limits in. Single: the typed
/// value and the limits are each rounded to single precision first, so a
/// typed 7.4400001 is the bound 7.44 itself. Double: as typed.
enum class Precision { singlePrecision, doublePrecision };

struct ValueLimits {
  double lowest;
  double highest;
  bool lowestIncluded = true;
  bool highestIncluded = true;
  Precision precision = Precision::doublePrecision;
};

/// True when the value lies within the limits, at their precision.
bool withinLimits(double value, const ValueLimits& limits);
/// True when the value lies below the lowest limit (or at it, when excluded).
bool belowLimits(double value, const ValueLimits& limits);

using RefusalLines = std::array<std::string_view, 2>;

struct TypedValue {
  std::string_view name;  // its value line's and its prompt's: "serum sodium"
  std::string_view unit;  // after the value, and in the prompt unless unitInPrompt is false
  ValueLimits limits;
  TypingRules typing = {};
  bool unitInPrompt = true;
  /// The two lines under the prompt that say why a value is refused, where
  /// the program has fixed ones; refusalBelow for a value below the limits
  /// when it has its own (a child's age).
  RefusalLines refusal = {};
  std::optional<RefusalLines> refusalBelow = std::nullopt;
  /// The row of its value line; 0 where the program shows none at a row of
  /// its own.
  int row = 0;
};

/// "Enter the serum sodium in mmol/l and press RETURN".
std::string promptFor(const TypedValue& value);

/// The typed line read by the value's typing rules.
TypedNumber readTypedValue(std::string_view line, const TypedValue& value);

/// True when a typed line is a value within the limits.
bool accepts(const TypedValue& value, const TypedNumber& typed);

/// The fixed lines that say why a typed line is refused, or nothing when it
/// is accepted. More decimals than allowed get the first line and
/// tooManyDecimalsLine.
std::optional<RefusalLines> refusalOf(const TypedValue& value, const TypedNumber& typed,
                                      std::string_view tooManyDecimalsLine);

/// The value line: the name and a colon padded to 29 columns, the number
/// right-aligned in 5, a blank, the unit.
std::string valueLine(std::string_view name, std::string_view number, std::string_view unit);

}  // namespace lytes
