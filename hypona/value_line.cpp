#include "value_line.h"

#include "numbers.h"
#include "typed_value.h"

namespace lytes::sodium {

std::string valueLine(std::string_view label, double value, std::string_view units) {
  return lytes::valueLine(label, numberText(value, sentenceForm), units);
}

}  // namespace lytes::sodium
