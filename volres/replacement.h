#pragma once
// The volume loss of a clinical class, the volume to replace, and the
// suggested replacement: fluid in boluses guided by the deficit, and blood
// for a major hemorrhage.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lytes {

/// The class a typed line names ("03", " 3" and "3.0" give 3): the line
/// must be one number (readTypedNumber) whose value is 1, 2, 3, 4 or 5.
/// Anything else, "3.5" included, gives nothing.
std::optional<int> acceptedLossClass(std::string_view typed);

struct LossFractions {
  float loss;
  float replacement;
};
/// The ATLS class of hemorrhagic shock that a class of volume loss stands
/// for, as the class screen maps them: 1 is I, 2 is II, 3 and 4 are III
/// (its threshold and its decompensation), 5 is IV.
std::string_view atlsClass(int lossClass);
/// The class with the ATLS class beside it, as the record's class line
/// gives it: «4 (ATLS III)».
std::string classWithAtls(int lossClass);
/// The class as the results and the record's summary name it: «class 4
/// (ATLS III)».
std::string lossClassText(int lossClass);

/// Rule 2 of the protocol screen (no blood needed) holds for class 1 only:
/// ATLS II may already need blood.
bool needsNoBlood(int lossClass);

/// By the class's value: 0.2 and 0.2 below class 3, 0.3 and 0.3 for classes
/// 3 and 4, 0.35 and 0.5 for class 5.
LossFractions lossFractions(int lossClass);

/// The share of the normal blood volume, the product rounded to single
/// precision, then rounded down to a multiple of 10.
float volumeShare(float normalBloodVolume, float fraction);

/// Whole blood only for a hemorrhage above class 2: 50 % of the
/// replacement up to class 4, 70 % above it; otherwise 0.
float wholeBloodPercentFor(bool hemorrhage, int lossClass);

/// volume x percent / 100, in single precision.
float percentOf(float volume, float percent);
/// Units of 338 ml, rounded at 0.495.
float wholeBloodUnitsFor(float wholeBloodVolume);

/// The part of the replacement that a bleeding of class 3 or more is given
/// as blood.
struct BloodShare {
  float percent = 0;  // 0, 50 or 70
  float volume = 0;   // ml, not rounded
  float units = 0;    // of 338 ml
};
BloodShare bloodShareFor(bool hemorrhage, int lossClass, float estimatedVolumeReplacement);

/// "1 unit", "2 units": the units of a blood share as the advice and the
/// record name them.
std::string unitsText(float units);

/// How the replacement is given: the deficit guides boluses and is never a
/// dose; a bleeding is stopped first, and from class 3 blood comes early.
enum class FluidPlan {
  boluses,          // no hemorrhage, any class
  bleedingBoluses,  // hemorrhage of class 1 or 2: boluses, blood if it goes on
  majorHemorrhage,  // hemorrhage of class 3 to 5: blood by the protocol
};
FluidPlan fluidPlanFor(bool hemorrhage, int lossClass);

/// The suggested replacement, seven rows: each broken at a word and within
/// 79 columns, numbers without padding. The last two name what a major
/// hemorrhage protocol gives, and are empty for the other plans.
inline constexpr int replacementRowCount = 7;
using ReplacementRows = std::array<std::string, replacementRowCount>;
ReplacementRows replacementRows(FluidPlan plan, float estimatedVolumeReplacement, const BloodShare& blood);
/// Which of those rows are marked: the boluses, the crystalloid's cap, the
/// tranexamic acid and what the major hemorrhage protocol gives, never the
/// deficit that guides the total, nor the blood share, which is not an order.
using ReplacementMarks = std::array<bool, replacementRowCount>;
ReplacementMarks markedReplacementRows(FluidPlan plan);

/// The lines of the results screen.
std::string normalBloodVolumeLine(float normalBloodVolume);
/// The loss, then the class it was costed from: «Estimated Volume Loss :
///         1450 mls, class 4 (ATLS III)».
/// Class 5's loss is at least its figure: its line and the record say so
/// with ">".
bool lossIsAtLeast(int lossClass);
std::string volumeLossLine(float estimatedVolumeLoss, int lossClass);
std::string volumeReplacementLine(float estimatedVolumeReplacement);
std::string hemorrhageLine(bool hemorrhage);

}  // namespace lytes
