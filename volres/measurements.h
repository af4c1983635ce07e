#pragma once
// The arithmetic, the accepted ranges and the summary lines of the patient
// measurements.
#include <string>
#include <string_view>

#include "typed_value.h"

namespace lytes {

/// Inches times 2.54: the product of the single-precision 2.54 formed at
/// double precision, then rounded to single. Not yet cut to one decimal.
float inchesToCentimetres(float inches);

/// Pounds times the reciprocal of the single-precision 2.2 (formed at double
/// precision), the product rounded to single.
float poundsToKilograms(float pounds);

/// A typed height or weight in one unit: the typed value (its name, unit and
/// limits, both excluded: Enter takes a value strictly between them), the
/// digit that takes the field above typingLimit is refused, and the words
/// that say how to switch units.
struct MeasurementRange {
  TypedValue value;
  double typingLimit;
  const char* switchWords;  // "press <- for centimeters"
};

/// A measurement field takes digits only, so whole numbers without a sign.
inline constexpr TypingRules measurementTyping{.signAllowed = false, .mostDecimals = 0};

constexpr MeasurementRange measurementRange(std::string_view quantity, std::string_view unit, double acceptedAbove,
                                            double acceptedBelow, double typingLimit, const char* switchWords) {
  return {
      {.name = quantity,
       .unit = unit,
       .limits = {.lowest = acceptedAbove, .highest = acceptedBelow, .lowestIncluded = false, .highestIncluded = false},
       .typing = measurementTyping},
      typingLimit,
      switchWords};
}

inline constexpr MeasurementRange heightInInches =
    measurementRange("height", "inches", 36, 96, 96, "press <- for centimeters");
inline constexpr MeasurementRange heightInCentimetres =
    measurementRange("height", "centimeters", 91, 243, 243, "press -> for inches");
inline constexpr MeasurementRange weightInPounds =
    measurementRange("weight", "pounds", 10, 800, 799, "press <- for kilograms");
inline constexpr MeasurementRange weightInKilograms =
    measurementRange("weight", "kilograms", 10, 400, 399, "press -> for pounds");

/// True when Enter takes the value.
bool isAccepted(double value, const MeasurementRange& range);

/// Why a value is refused, with the range's whole limits: «175 is not a
/// height in inches (37 to 95); press <- for centimeters.»
std::string rangeMessage(double value, const MeasurementRange& range);

/// The least usual weight volres plans for: its blood volume formula and
/// its fixed volumes are an adult's.
inline constexpr float adultWeightKg = 30;
/// What a pass says, and its record keeps, for a weight below it: «volres is
/// for adults (30 kg or more): for a child, use the local paediatric protocol
/// (NICE NG29: boluses of 10 ml/kg).»
std::string adultsOnlyText();

/// The largest whole number of kilograms not above the weight.
float wholeKilograms(float kilograms);

/// The height's summary line: the label, blanks to column 31, the padded
/// height and " cm ".
std::string heightLine(float heightCm);
/// The weight's: its printed number from column 33, "Kg  " from column 38.
std::string weightLine(float weightKg);
/// The sex's: " Male " or " Female " from column 32, padded so that a corrected
/// answer leaves nothing of the longer one behind.
std::string sexLine(bool female);
/// The obesity's: "The patient is [not ]obese." padded to 40 characters.
std::string obesityLine(bool obese);

}  // namespace lytes
