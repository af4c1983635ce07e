#include "measurements.h"

#include <cmath>

#include "numbers.h"
#include "text_layout.h"

namespace lytes {

float inchesToCentimetres(float inches) {
  const double product = static_cast<double>(inches) * static_cast<double>(2.54f);
  return static_cast<float>(product);
}

std::string adultsOnlyText() {
  return "volres is for adults (30 kg or more): for a child, use the local paediatric protocol (NICE NG29: boluses "
         "of 10 ml/kg).";
}

float poundsToKilograms(float pounds) {
  const double reciprocal = 1.0 / static_cast<double>(2.2f);
  const double product = static_cast<double>(pounds) * reciprocal;
  return static_cast<float>(product);
}

bool isAccepted(double value, const MeasurementRange& range) { return withinLimits(value, range.value.limits); }

std::string rangeMessage(double value, const MeasurementRange& range) {
  const auto whole = [](double x) { return std::to_string(static_cast<long>(x)); };
  const TypedValue& typed = range.value;
  return whole(value) + " is not a " + std::string(typed.name) + " in " + std::string(typed.unit) + " (" +
         whole(typed.limits.lowest + 1) + " to " + whole(typed.limits.highest - 1) + "); " + range.switchWords + ".";
}

float wholeKilograms(float kilograms) { return std::floor(kilograms); }

std::string heightLine(float heightCm) {
  return "Height :" + std::string(23, ' ') + paddedNumberText(heightCm) + " cm ";
}

std::string weightLine(float weightKg) {
  std::string line = padRight("Weight : ", 32);
  line += numberText(weightKg) + " ";
  return padRight(line, 37) + "Kg  ";
}

std::string sexLine(bool female) {
  return "Patient's sex :                " + std::string(female ? " Female " : " Male   ");
}

std::string obesityLine(bool obese) {
  return padRight("The patient is " + std::string(obese ? "" : "not ") + "obese.            ", 40);
}

}  // namespace lytes
