#include "number_form.h"

#include <cmath>

#include "numbers.h"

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

std::string signedText(double x) {
  const std::string text = numberText(x, sentenceForm);
  return x > 0 ? "+" + text : text;
}

}  // namespace lytes::sodium
