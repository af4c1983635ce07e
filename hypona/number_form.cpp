#include "number_form.h"

#include <clocale>
#include <cmath>
#include <cstdio>

namespace lytes::sodium {

namespace {
constexpr double roundingThreshold = 0.495;

// A value within the tolerance of a whole number is that number.
double snapped(double x) {
  const double whole = std::round(x);
  return std::fabs(x - whole) < tolerance ? whole : x;
}
}  // namespace

bool above(double a, double b) { return a - b > tolerance; }

bool below(double a, double b) { return b - a > tolerance; }

double round1(double x) {
  const double tenths = snapped(10 * std::fabs(x));
  double whole = std::floor(tenths);
  if (above(tenths - whole, roundingThreshold)) whole += 1;
  return std::copysign(whole / 10, x);
}

double cutDown(double x, double step) { return std::floor(snapped(x / step)) * step; }

std::string numberText(double x) {
  if (x == 0) return "0";  // also for -0
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", x);
  const std::string text = digits;
  // printf writes the decimal point of the program's locale.
  const char* localePoint = std::localeconv()->decimal_point;
  const std::string point = localePoint && *localePoint ? localePoint : ".";
  const auto at = text.find(point);
  if (point == "." || at == std::string::npos) return text;
  return text.substr(0, at) + "." + text.substr(at + point.size());
}

std::string signedText(double x) {
  const std::string text = numberText(x);
  return x > 0 ? "+" + text : text;
}

}  // namespace lytes::sodium
