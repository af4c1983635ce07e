#pragma once
// The arithmetic and the summary lines of the patient measurements.
#include <string>

namespace lytes {

/// Inches times 2.54: the product of the single-precision 2.54 formed at
/// double precision, then rounded to single. Not yet cut to one decimal.
float inchesToCentimetres(float inches);

/// Pounds times the reciprocal of the single-precision 2.2 (formed at double
/// precision), the product rounded to single.
float poundsToKilograms(float pounds);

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
