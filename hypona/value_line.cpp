#include "value_line.h"

#include "number_form.h"

namespace lytes::sodium {

namespace {
constexpr std::size_t labelWidth = 29;
constexpr std::size_t valueWidth = 5;
}  // namespace

std::string valueLine(std::string_view label, double value, std::string_view units) {
  std::string line = std::string(label) + ": ";
  if (line.size() < labelWidth) line.append(labelWidth - line.size(), ' ');
  const std::string number = numberText(value);
  if (number.size() < valueWidth) line.append(valueWidth - number.size(), ' ');
  return line + number + " " + std::string(units);
}

}  // namespace lytes::sodium
