#pragma once
// The volume loss of a clinical class, the volume to replace, and the
// suggested replacement: whole blood, crystalloid and colloid.
#include <optional>
#include <string>
#include <string_view>

namespace lytes {

/// The class a typed line names ("03", " 3" and "3.0" give 3): the line
/// must be one number (typedNumber) whose value is 1, 2, 3, 4 or 5.
/// Anything else, "3.5" included, gives nothing.
std::optional<int> acceptedLossClass(std::string_view typed);

struct LossFractions {
  float loss;
  float replacement;
};
/// By the class's value: 0.2 and 0.2 below class 3, 0.3 and 0.3 for classes
/// 3 and 4, 0.35 and 0.5 for class 5.
LossFractions lossFractions(int lossClass);

/// The share of the normal blood volume, the product rounded to single
/// precision, then rounded down to a multiple of 10.
float volumeShare(float normalBloodVolume, float fraction);

/// Divided by 10, rounded at 0.495, multiplied by 10.
float roundToTensAt495(float millilitres);

struct ReplacementShares {
  float wholeBloodPercent;
  float fluidPercent;
};
/// Whole blood only for a hemorrhage above class 2: 50 % up to class 4,
/// 70 % above it; the rest as crystalloid or colloid.
ReplacementShares replacementShares(bool hemorrhage, double classValue);

/// volume x percent / 100, in single precision.
float percentOf(float volume, float percent);
/// Units of 338 ml, rounded at 0.495.
float wholeBloodUnitsFor(float wholeBloodVolume);
/// Crystalloid stays in the vessels at a fifth of its volume, colloid at
/// about 60 %: 5 and 1.67 times the fluid share, each to tens at 0.495.
float crystalloidVolumeFor(float fluidVolume);
float colloidVolumeFor(float fluidVolume);

/// The whole-blood sentence, given only for a hemorrhage from class 3 up.
std::string wholeBloodSentence(float wholeBloodPercent, float wholeBloodUnits);
/// "Administer " with the fluid percent for a hemorrhage, then the fluids.
std::string fluidSentenceHead(bool hemorrhage, float fluidPercent);
/// Blanks on the right up to a whole multiple of 40 characters.
std::string padToAdviceBlock(std::string text);
/// The crystalloid and colloid volumes that end the suggested replacement.
std::string fluidVolumesText(float crystalloidVolume, float colloidVolume);
/// How to give the fluids, for every class: rows 19 and 20, one form with a
/// hemorrhage and one without.
std::string colloidAdviceText(bool hemorrhage);

/// The lines of the results screen.
std::string normalBloodVolumeLine(float normalBloodVolume);
std::string volumeLossLine(float estimatedVolumeLoss, int lossClass);
std::string volumeReplacementLine(float estimatedVolumeReplacement);
std::string hemorrhageLine(bool hemorrhage);

}  // namespace lytes
