#include "typed_value.h"

namespace lytes {

namespace {
constexpr std::size_t labelWidth = 29;
constexpr std::size_t numberWidth = 5;

// The value and a limit as they are compared: a < b, or a == b.
struct Comparison {
  bool less;
  bool equal;
};

Comparison compared(double a, double b, Precision precision) {
  if (precision == Precision::singlePrecision) {
    const float x = static_cast<float>(a);
    const float y = static_cast<float>(b);
    return {x < y, x == y};
  }
  return {a < b, a == b};
}
}  // namespace

bool belowLimits(double value, const ValueLimits& limits) {
  const Comparison low = compared(value, limits.lowest, limits.precision);
  return low.less || (low.equal && !limits.lowestIncluded);
}

bool withinLimits(double value, const ValueLimits& limits) {
  if (belowLimits(value, limits)) return false;
  const Comparison high = compared(limits.highest, value, limits.precision);
  return !(high.less || (high.equal && !limits.highestIncluded));
}

std::string promptFor(const TypedValue& value) {
  std::string prompt = "Enter the " + std::string(value.name);
  if (value.unitInPrompt) prompt += " in " + std::string(value.unit);
  return prompt + " and press RETURN";
}

TypedNumber readTypedValue(std::string_view line, const TypedValue& value) {
  return readTypedNumber(line, value.typing);
}

bool accepts(const TypedValue& value, const TypedNumber& typed) {
  return typed.value && withinLimits(*typed.value, value.limits);
}

std::optional<RefusalLines> refusalOf(const TypedValue& value, const TypedNumber& typed,
                                      std::string_view tooManyDecimalsLine) {
  if (typed.problem == TypedProblem::tooManyDecimals) return RefusalLines{value.refusal[0], tooManyDecimalsLine};
  if (!typed.value) return value.refusal;
  if (belowLimits(*typed.value, value.limits)) return value.refusalBelow.value_or(value.refusal);
  if (!withinLimits(*typed.value, value.limits)) return value.refusal;
  return std::nullopt;
}

std::string valueLine(std::string_view name, std::string_view number, std::string_view unit) {
  std::string line = std::string(name) + ": ";
  if (line.size() < labelWidth) line.append(labelWidth - line.size(), ' ');
  if (number.size() < numberWidth) line.append(numberWidth - number.size(), ' ');
  return line + std::string(number) + " " + std::string(unit);
}

}  // namespace lytes
