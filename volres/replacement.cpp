#include "replacement.h"

#include <cmath>

#include "numbers.h"
#include "text_layout.h"

namespace lytes {

namespace {
constexpr float wholeBloodUnitMl = 338.0f;
}  // namespace

std::optional<int> acceptedLossClass(std::string_view typed) {
  const std::optional<double> value = readTypedNumber(typed).value;
  if (!value) return std::nullopt;
  for (int lossClass = 1; lossClass <= 5; ++lossClass)
    if (*value == lossClass) return lossClass;
  return std::nullopt;
}

std::string_view atlsClass(int lossClass) {
  switch (lossClass) {
    case 1:
      return "I";
    case 2:
      return "II";
    case 3:
    case 4:
      return "III";
    default:
      return "IV";
  }
}

std::string classWithAtls(int lossClass) {
  return std::to_string(lossClass) + " (ATLS " + std::string(atlsClass(lossClass)) + ")";
}

std::string lossClassText(int lossClass) { return "class " + classWithAtls(lossClass); }

bool needsNoBlood(int lossClass) { return lossClass == 1; }

LossFractions lossFractions(int lossClass) {
  if (lossClass < 3) return {0.2f, 0.2f};
  if (lossClass <= 4) return {0.3f, 0.3f};
  return {0.35f, 0.5f};
}

float volumeShare(float normalBloodVolume, float fraction) {
  const float share = normalBloodVolume * fraction;
  const float tens = share / 10.0f;
  return std::floor(tens) * 10.0f;
}

float wholeBloodPercentFor(bool hemorrhage, int lossClass) {
  if (!hemorrhage || lossClass <= 2) return 0;
  return lossClass > 4 ? 70 : 50;
}

float percentOf(float volume, float percent) {
  const float product = volume * percent;
  return product / 100.0f;
}

float wholeBloodUnitsFor(float wholeBloodVolume) { return roundAt495(wholeBloodVolume / wholeBloodUnitMl); }

BloodShare bloodShareFor(bool hemorrhage, int lossClass, float estimatedVolumeReplacement) {
  BloodShare share;
  share.percent = wholeBloodPercentFor(hemorrhage, lossClass);
  share.volume = percentOf(estimatedVolumeReplacement, share.percent);
  share.units = wholeBloodUnitsFor(share.volume);
  return share;
}

std::string unitsText(float units) { return numberText(units, bareFigureForm) + (units == 1 ? " unit" : " units"); }

FluidPlan fluidPlanFor(bool hemorrhage, int lossClass) {
  if (!hemorrhage) return FluidPlan::boluses;
  // Classes 1 and 2 (a loss of 20%) get boluses, and blood if the bleeding
  // goes on; from class 3 the protocol gives blood first.
  return lossClass >= 3 ? FluidPlan::majorHemorrhage : FluidPlan::bleedingBoluses;
}

ReplacementRows replacementRows(FluidPlan plan, float estimatedVolumeReplacement, const BloodShare& blood) {
  // The deficit is a guide for the total, not a volume to give: NICE CG174
  // boluses, ATLS 10th ed. (no 3-for-1 crystalloid, early blood), SAFE's
  // saline-to-albumin ratio of about 1.4 rather than 3.
  const std::string deficit = "Deficit to guide the total: " + numberText(estimatedVolumeReplacement, bareFigureForm) +
                              " ml (NICE CG174). No Ringer's lactate in TBI.";
  // CRASH-2 was a trauma trial; in gastrointestinal bleeding (HALT-IT) the
  // drug did no good and more venous thrombosis followed.
  const std::string tranexamicAcid = "Trauma: tranexamic acid 1 g over 10 min within 3 h, then 1 g over 8 h";
  switch (plan) {
    case FluidPlan::boluses:
      return {"Crystalloid, a balanced solution or 0.9% saline: 500 ml over < 15 min, then",
              "reassess; repeat while the patient responds; expert help beyond 2000 ml.", deficit,
              "Albumin 5% only after large crystalloid volumes (Surviving Sepsis 2021);",
              "never in brain injury (SAFE-TBI 2007)."};
    case FluidPlan::bleedingBoluses:
      return {"Bleeding: find and stop it. Crystalloid 500 ml boluses, reassess after each;",
              "blood if bleeding goes on or the patient does not respond (ATLS 10th ed).", deficit, tranexamicAcid,
              "(CRASH-2)."};
    case FluidPlan::majorHemorrhage:
      // The units size the deficit's blood share; the protocol, not this
      // figure, decides what is given.
      return {"Bleeding: stop it; call the major hemorrhage protocol: red cells and plasma",
              "early. The deficit's blood share (" + numberText(blood.percent, bareFigureForm) + "%): " +
                  numberText(blood.volume, bareFigureForm) + " ml, about " + unitsText(blood.units) + "; not an order.",
              "Crystalloid at most 1000 ml until the bleeding is controlled (ATLS 10th ed).",
              tranexamicAcid,
              "(CRASH-2). No Ringer's lactate in brain injury.",
              "The protocol gives plasma to red cells at least 1:2 early, fibrinogen if below",
              "1.5 g/l, ionised calcium kept normal, warming (European trauma guideline 2023)."};
  }
  return {};
}

ReplacementMarks markedReplacementRows(FluidPlan plan) {
  switch (plan) {
    case FluidPlan::boluses:
      return {true, true, false, false, false, false, false};
    case FluidPlan::bleedingBoluses:
      return {true, true, false, true, false, false, false};
    case FluidPlan::majorHemorrhage:
      return {true, false, true, true, false, true, true};
  }
  return {};
}

std::string normalBloodVolumeLine(float normalBloodVolume) {
  return "Estimated Normal Blood Volume: " + numberText(normalBloodVolume) + " " + "mls";
}

bool lossIsAtLeast(int lossClass) { return lossClass == 5; }

std::string volumeLossLine(float estimatedVolumeLoss, int lossClass) {
  std::string label = "Estimated Volume Loss :        ";
  if (lossIsAtLeast(lossClass)) label.back() = '>';
  return label + paddedNumberText(estimatedVolumeLoss) + " mls, " + lossClassText(lossClass);
}

std::string volumeReplacementLine(float estimatedVolumeReplacement) {
  return "Estimated Volume Replacement : " + paddedNumberText(estimatedVolumeReplacement) + " mls";
}

std::string hemorrhageLine(bool hemorrhage) {
  return padRight("Volume loss is " + std::string(hemorrhage ? "" : "not ") + "due to hemorrhage.", 40);
}

}  // namespace lytes
