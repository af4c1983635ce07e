#pragma once
// How the programs write and read numbers: the one number text, in the form
// each program's screens have; the value of a text; the digits; and the
// roundings with the 0.495 threshold.
#include <optional>
#include <string>
#include <string_view>

namespace lytes {

/// What a number text looks like beyond its digits: at most 7 significant
/// digits and no trailing zeros in every form.
struct NumberForm {
  bool zeroBeforePoint;  // "0.5" rather than ".5"
  bool blankForSign;     // " 4530": a blank where a minus sign would stand
  bool capitalExponent;  // "1E+07" rather than "1e+07"
};

/// The figures of volres, hypok and hyperk: 0.5 gives " .5", 4530 gives
/// " 4530", -0.25 gives "-.25"; 10 million and more take an exponent
/// (" 1.234568E+07").
inline constexpr NumberForm figureForm{.zeroBeforePoint = false, .blankForSign = true, .capitalExponent = true};
/// The same without the blank kept for a sign, where volres writes a figure
/// inside a sentence or a record line: ".5", "4530", "-.25".
inline constexpr NumberForm bareFigureForm{.zeroBeforePoint = false, .blankForSign = false, .capitalExponent = true};
/// A number as a clinician writes it in a sentence, hypona's every figure and
/// the limits in a potassium program's refusal: "0.5", "4530", "-0.25".
inline constexpr NumberForm sentenceForm{.zeroBeforePoint = true, .blankForSign = false, .capitalExponent = false};

/// The text of x in a form. A zero (also -0) is "0", after the blank of the
/// sign in a form that keeps one. The decimal point is a point whatever the
/// program's locale.
std::string numberText(double x, const NumberForm& form = figureForm);

/// The figure's text with blanks added on the left up to at least 5 characters.
std::string paddedNumberText(double x);

/// A decimal digit, 0 to 9.
bool isDigit(char ch);
/// A blank or a tab: what may stand around a typed number.
bool isBlank(char ch);

/// The number at the start of a text: leading blanks, an optional sign,
/// digits, an optional decimal point with digits. Reading stops at the first
/// character that cannot continue the number; no number at all gives 0.
double numericValue(std::string_view text);

/// What a typed line may hold besides digits and one decimal point.
struct TypingRules {
  bool signAllowed = true;               // a leading + or -
  std::optional<int> mostDecimals = {};  // digits after the point; none: any
};

enum class TypedProblem {
  none,
  notANumber,       // empty, letters, a comma, an exponent, two points, a sign not allowed
  tooManyDecimals,  // a number with more digits after its point than allowed
};

/// What a typed line holds: its value, or why it has none.
struct TypedNumber {
  std::optional<double> value;  // the nearest double to the typed decimal
  TypedProblem problem = TypedProblem::none;
};

/// The one reader of a typed line. A line is a number when it is, after
/// blanks at either end, an optional sign (where allowed), digits and at
/// most one decimal point, with at least one digit and no more decimals than
/// allowed. "3,2", "1e3", "3.2abc", "0x10" and a line of blanks are not, so a
/// clinician's typing slip is never read as a shorter number.
TypedNumber readTypedNumber(std::string_view line, const TypingRules& rules = {});

/// A fractional part above 0.495 rounds up, 0.495 and below round down.
float roundAt495(float x);

/// The same rule to one decimal: 3.46 gives 3.5, 5.0499992 gives 5.1,
/// -5.28 gives -5.3.
float roundTenthAt495(float x);

/// The whole part of x*10, divided by 10: 93.98 gives 93.9.
float cutToOneDecimal(float x);

}  // namespace lytes
