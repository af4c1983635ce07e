#include "units.h"

#include "message_text.h"

namespace lytes {

std::optional<Units> unitsNamed(std::string_view name) {
  if (name == "us") return Units::us;
  if (name == "metric") return Units::metric;
  return std::nullopt;
}

std::optional<std::string> unitsProblem(const char* value) {
  if (!value || !*value || unitsNamed(value)) return std::nullopt;
  return std::string(unitsVariable) + "='" + shownInMessage(value) + "' is not a choice of units: use metric or us";
}

Units unitsChosen(const char* value) {
  if (!value || !*value) return Units::us;
  return unitsNamed(value).value_or(Units::us);
}

std::optional<Units> addressUnits(std::string_view value, Units byDefault) {
  if (value.empty()) return byDefault;
  return unitsNamed(value);
}

std::string addressUnitsRefusal(std::string_view value) {
  return "units='" + shownInMessage(value) + "' in the page's address is not a choice of units: use metric or us";
}

}  // namespace lytes
