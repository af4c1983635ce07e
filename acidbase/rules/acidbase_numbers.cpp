#include "acidbase_numbers.h"

#include <cmath>

#include "numbers.h"

namespace lytes::acidbase {

namespace {
constexpr double roundingThreshold = 0.495;

// A value within the tolerance of a whole number is that number.
double snapped(double x) {
  const double whole = std::round(x);
  return std::fabs(x - whole) < tolerance ? whole : x;
}

// |x| x scale snapped, then the 0.495 rule; the sign of x kept.
double roundedAt(double x, double scale) {
  const double scaled = snapped(scale * std::fabs(x));
  double whole = std::floor(scaled);
  if (above(scaled - whole, roundingThreshold)) whole += 1;
  return std::copysign(whole / scale, x);
}

// The text with at least `decimals` digits after its point.
std::string withDecimals(std::string text, std::size_t decimals) {
  if (text.find_first_of("eE") != std::string::npos) return text;
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += '.';
    point = text.size() - 1;
  }
  const std::size_t have = text.size() - point - 1;
  if (have < decimals) text.append(decimals - have, '0');
  return text;
}
}  // namespace

bool above(double a, double b) { return a - b > tolerance; }

bool below(double a, double b) { return b - a > tolerance; }

double round1(double x) { return roundedAt(x, 10); }

double round2(double x) { return roundedAt(x, 100); }

std::string shownText(double x) { return numberText(x, sentenceForm); }

std::string pHText(double pH) { return withDecimals(shownText(pH), 2); }

std::string twoDecimalsText(double x) { return withDecimals(shownText(round2(x)), 2); }

}  // namespace lytes::acidbase
