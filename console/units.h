#pragma once
// The units volres's height and weight fields start in: the user's choice
// for a session, from LYTES_UNITS in a terminal and from the page's address
// or its build in a browser.
#include <optional>
#include <string>
#include <string_view>

namespace lytes {

enum class Units {
  us,      // inches and pounds
  metric,  // centimeters and kilograms
};

/// The units an arrow of a typed field switches to.
inline Units otherUnits(Units units) { return units == Units::us ? Units::metric : Units::us; }

/// The variable that chooses the units in a terminal.
inline constexpr const char* unitsVariable = "LYTES_UNITS";

/// The units a name stands for: "us" or "metric", exactly; none otherwise.
std::optional<Units> unitsNamed(std::string_view name);

/// Why a LYTES_UNITS value cannot be used, or none when it can. Unset or
/// empty is the default, us.
std::optional<std::string> unitsProblem(const char* value);

/// The units a usable LYTES_UNITS value chooses.
Units unitsChosen(const char* value);

/// The units the page's address chooses with "units=VALUE" (decoded, so it
/// may hold any byte): "us" or "metric", every byte of it, or the build's
/// `byDefault` when it is empty; none for any other value.
std::optional<Units> addressUnits(std::string_view value, Units byDefault);

/// The line that refuses the units of the page's address: the value shown
/// as the programs' messages show outside text (controls and NUL as
/// characters, cut with "..." when long).
std::string addressUnitsRefusal(std::string_view value);

}  // namespace lytes
