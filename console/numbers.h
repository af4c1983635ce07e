#pragma once
// The one text form of numbers used on every screen, the value of a typed
// text, and the roundings with the 0.495 threshold.
#include <optional>
#include <string>
#include <string_view>

namespace lytes {

/// A leading blank (or a minus sign), at most 7 significant digits, no zero
/// before the decimal point, no trailing zeros: 0.5 gives " .5", 4530 gives
/// " 4530". Values of 10 million and more take an exponent (" 1.234568E+07").
std::string numberText(float x);

/// numberText with blanks added on the left up to at least 5 characters.
std::string paddedNumberText(float x);

/// The number at the start of a text: leading blanks, an optional sign,
/// digits, an optional decimal point with digits. Reading stops at the first
/// character that cannot continue the number; no number at all gives 0.
double numericValue(std::string_view text);

/// The value of a typed line that is one number and nothing else: after
/// blanks at either end, an optional sign, digits and at most one decimal
/// point, with at least one digit. "3,2", "1e3", "3.2abc", "0x10" and a line
/// of blanks give nothing, so a clinician's typing slip is never read as a
/// shorter number.
std::optional<double> typedNumber(std::string_view text);

/// A fractional part above 0.495 rounds up, 0.495 and below round down.
float roundAt495(float x);

/// The same rule to one decimal: 3.46 gives 3.5, 5.0499992 gives 5.1,
/// -5.28 gives -5.3.
float roundTenthAt495(float x);

/// The whole part of x*10, divided by 10: 93.98 gives 93.9.
float cutToOneDecimal(float x);

}  // namespace lytes
