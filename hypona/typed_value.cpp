#include "typed_value.h"

namespace lytes::sodium {

namespace {
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
}  // namespace

TypedValue readTypedValue(std::string_view line) {
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  // Whole and tenths are counted as whole numbers, so that the value is the
  // correctly rounded double of the typed decimal (1349 / 10 for "134.9").
  double tenths = 0;
  std::size_t digits = 0;
  std::size_t decimals = 0;
  bool point = false;
  for (const char ch : line) {
    if (ch == '.' && !point) {
      point = true;
    } else if (isDigit(ch)) {
      ++digits;
      if (point) ++decimals;
      if (decimals <= 1) tenths = tenths * 10 + (ch - '0');
    } else {
      return {std::nullopt, TypedProblem::notANumber};
    }
  }
  if (digits == 0) return {std::nullopt, TypedProblem::notANumber};
  if (decimals > 1) return {std::nullopt, TypedProblem::twoDecimals};
  if (decimals == 0) tenths *= 10;
  return {tenths / 10, TypedProblem::none};
}

}  // namespace lytes::sodium
