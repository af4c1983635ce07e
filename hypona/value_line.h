#pragma once
// The value line of an entered or computed value, in hypona's number form:
// its name and a colon padded to 29 columns, the number right-aligned in 5,
// a blank, the units.
#include <string>
#include <string_view>

namespace lytes::sodium {

std::string valueLine(std::string_view label, double value, std::string_view units);

}  // namespace lytes::sodium
