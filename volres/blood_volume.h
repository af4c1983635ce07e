#pragma once
// The normal blood volume by Nadler's formula.
#include <string>

namespace lytes {

/// Millilitres, rounded down to a multiple of 10: from the height cubed in
/// metres and the weight, with the coefficients of the patient's sex, less
/// 15 % for an obese patient. Every step in single precision.
float normalBloodVolume(float heightCm, float weightKg, bool female, bool obese);

/// The blood volume's line under the measurements.
std::string bloodVolumeLine(float millilitres);

}  // namespace lytes
