#pragma once
// hypona's reader of a typed value. Laboratories report sodium, glucose and
// osmolality to one decimal at most, and one decimal bounds every line the
// program prints, so a line is taken only when it is, after blanks at either
// end, digits with at most one point and at most one digit after it. A sign,
// a decimal comma, an exponent, a second point or a second decimal is
// refused, never read as a shorter number. (The package's own reader, which
// hypok needs for a pH such as 7.55, takes more decimals.)
#include <optional>
#include <string_view>

namespace lytes::sodium {

enum class TypedProblem {
  none,
  notANumber,   // empty, letters, a sign, a comma, an exponent, two points
  twoDecimals,  // a plain number with more than one digit after its point
};

struct TypedValue {
  std::optional<double> value;  // the typed number, as the nearest double
  TypedProblem problem = TypedProblem::none;
};

TypedValue readTypedValue(std::string_view line);

}  // namespace lytes::sodium
