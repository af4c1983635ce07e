#include "numbers.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lytes {

namespace {
constexpr float roundingThreshold = 0.495f;

// printf and strtod write and read the decimal point of the program's locale,
// which is "C" (a point) unless the program sets another: put right either way.
std::string localePoint() {
  const char* point = std::localeconv()->decimal_point;
  return point && *point ? point : ".";
}

// The extent of the number at the start of `text` (after blanks): sign,
// digits, decimal point, digits. Empty when no digit was found.
struct NumberSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool found = false;
};

NumberSpan scanNumber(std::string_view text) {
  NumberSpan span;
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  span.begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  span.end = i;
  span.found = digits > 0;
  return span;
}
}  // namespace

std::string numberText(double x, const NumberForm& form) {
  if (x == 0) return form.blankForSign ? " 0" : "0";  // also for -0
  // Seven significant digits in the shortest of the fixed and exponent
  // forms. (printf rather than std::to_chars, which not every standard
  // library has for floating point: emscripten's has not.)
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", x);
  std::string text = digits;
  const std::string point = localePoint();
  if (const auto at = text.find(point); point != "." && at != std::string::npos) text.replace(at, point.size(), ".");
  const bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  if (!form.zeroBeforePoint && text.starts_with("0.")) text.erase(0, 1);
  if (const auto e = text.find('e'); form.capitalExponent && e != std::string::npos) text[e] = 'E';
  return (negative ? "-" : form.blankForSign ? " " : "") + text;
}

std::string paddedNumberText(double x) {
  std::string text = numberText(x);
  if (text.size() < 5) text.insert(0, 5 - text.size(), ' ');
  return text;
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

double numericValue(std::string_view text) {
  const NumberSpan span = scanNumber(text);
  if (!span.found) return 0.0;
  std::string_view number = text.substr(span.begin, span.end - span.begin);
  const bool negative = number.front() == '-';
  if (number.front() == '+' || negative) number.remove_prefix(1);
  // Read with a digit before the point (".5" as "0.5"), correctly rounded.
  std::string digits = number.front() == '.' ? "0" + std::string(number) : std::string(number);
  if (digits.back() == '.') digits.pop_back();
  const std::string point = localePoint();
  if (const auto at = digits.find('.'); point != "." && at != std::string::npos) digits.replace(at, 1, point);
  const double value = std::strtod(digits.c_str(), nullptr);
  return negative ? -value : value;
}

TypedNumber readTypedNumber(std::string_view line, const TypingRules& rules) {
  const NumberSpan span = scanNumber(line);
  if (!span.found) return {std::nullopt, TypedProblem::notANumber};
  for (std::size_t i = span.end; i < line.size(); ++i)
    if (!isBlank(line[i])) return {std::nullopt, TypedProblem::notANumber};
  const std::string_view number = line.substr(span.begin, span.end - span.begin);
  if (!rules.signAllowed && (number.front() == '+' || number.front() == '-'))
    return {std::nullopt, TypedProblem::notANumber};
  const std::size_t point = number.find('.');
  const std::size_t decimals = point == std::string_view::npos ? 0 : number.size() - point - 1;
  if (rules.mostDecimals && decimals > static_cast<std::size_t>(*rules.mostDecimals))
    return {std::nullopt, TypedProblem::tooManyDecimals};
  return {numericValue(number), TypedProblem::none};
}

float roundAt495(float x) {
  // The next whole number is floor(x) + 1, not floor(x + 1): x + 1 itself
  // can round up in single precision (7.9999995 + 1 is 9).
  const float whole = std::floor(x);
  return x - whole > roundingThreshold ? whole + 1.0f : whole;
}

float roundTenthAt495(float x) {
  // In tenths, for the same reason: (x + 0.1) * 10 can round up past the
  // next tenth (31.999998 would give 32.1).
  const float tenths = x * 10.0f;
  const float whole = std::floor(tenths);
  return (tenths - whole > roundingThreshold ? whole + 1.0f : whole) / 10.0f;
}

float cutToOneDecimal(float x) {
  const float scaled = x * 10.0f;
  return std::floor(scaled) / 10.0f;
}

}  // namespace lytes
