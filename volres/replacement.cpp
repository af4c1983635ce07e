// The class of volume loss, the results screen, the hemorrhage question and
// the suggested replacement protocol.
#include "replacement.h"

#include <cmath>

#include "numbers.h"
#include "text_layout.h"
#include "volres.h"

namespace lytes {

namespace {
constexpr float wholeBloodUnitMl = 338.0f;
// The hemorrhage question is asked on these rows, below the results (rows 4
// to 6) and the hemorrhage line that follows them.
constexpr int firstHemorrhageRow = 10;
constexpr int lastHemorrhageRow = 22;
constexpr int firstReplacementRow = 16;

// A number as the advice shows it: no blank for a sign, no padding.
std::string plainNumber(float x) {
  std::string text = numberText(x);
  if (text.starts_with(' ')) text.erase(0, 1);
  return text;
}
}  // namespace

std::optional<int> acceptedLossClass(std::string_view typed) {
  const std::optional<double> value = typedNumber(typed);
  if (!value) return std::nullopt;
  for (int lossClass = 1; lossClass <= 5; ++lossClass)
    if (*value == lossClass) return lossClass;
  return std::nullopt;
}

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

float wholeBloodPercentFor(bool hemorrhage, double classValue) {
  if (!hemorrhage || classValue <= 2) return 0;
  return classValue > 4 ? 70 : 50;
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

std::string unitsText(float units) { return plainNumber(units) + (units == 1 ? " unit" : " units"); }

FluidPlan fluidPlanFor(bool hemorrhage, int lossClass) {
  if (!hemorrhage) return FluidPlan::boluses;
  // Classes 1 and 2 (a loss of 20%) need no blood, by rule 2 on the screen.
  return lossClass >= 3 ? FluidPlan::majorHemorrhage : FluidPlan::bleedingBoluses;
}

ReplacementRows replacementRows(FluidPlan plan, float estimatedVolumeReplacement, const BloodShare& blood) {
  // The deficit is a guide for the total, not a volume to give: NICE CG174
  // boluses, ATLS 10th ed. (no 3-for-1 crystalloid, early blood), SAFE's
  // saline-to-albumin ratio of about 1.4 rather than 3.
  const std::string deficit = "Deficit to guide the total: " + plainNumber(estimatedVolumeReplacement) +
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
              "blood if bleeding goes on or the patient does not respond (ATLS 10th ed).", deficit,
              tranexamicAcid, "(CRASH-2)."};
    case FluidPlan::majorHemorrhage:
      return {"Bleeding: stop it; call the major hemorrhage protocol: red cells and plasma",
              "early, about " + unitsText(blood.units) + " for the " + plainNumber(blood.percent) +
                  "% blood share of the deficit (" + plainNumber(blood.volume) + " ml).",
              "Crystalloid at most 1000 ml until the bleeding is controlled (ATLS 10th ed).", tranexamicAcid,
              "(CRASH-2). No Ringer's lactate in brain injury."};
  }
  return {};
}

std::string normalBloodVolumeLine(float normalBloodVolume) {
  return "Estimated Normal Blood Volume: " + numberText(normalBloodVolume) + " " + "mls";
}

std::string volumeLossLine(float estimatedVolumeLoss, int lossClass) {
  std::string label = "Estimated Volume Loss :        ";
  if (lossClass == 5) label.back() = '>';
  return label + paddedNumberText(estimatedVolumeLoss) + " mls";
}

std::string volumeReplacementLine(float estimatedVolumeReplacement) {
  return "Estimated Volume Replacement : " + paddedNumberText(estimatedVolumeReplacement) + " mls";
}

std::string hemorrhageLine(bool hemorrhage) {
  return padRight("Volume loss is " + std::string(hemorrhage ? "" : "not ") + "due to hemorrhage.", 40);
}

void Volres::selectVolumeLossClass() {
  console_.locate(14, 1);
  console_.print("The next step involves estimating the percent volume loss based on certain", true);
  console_.print("clinical criteria.    Press ANY KEY to continue.");
  console_.readKey();
  console_.clearScreen();
  console_.showScreenFile("BVDEF.SCR");
  // Typed below the text on row 23. A refused line is blanked and read again
  // on the same row, so the class table the user chooses from stays in view.
  constexpr int classEntryRow = 23;
  std::optional<int> accepted;
  for (;;) {
    console_.locate(classEntryRow, 1);
    console_.blankRestOfRow();
    accepted = acceptedLossClass(console_.readLine());
    if (accepted) break;
    console_.bell();
  }
  console_.clearScreen();
  lossClass = *accepted;
}

void Volres::computeVolumeLoss() {
  const LossFractions fractions = lossFractions(lossClass);
  estimatedVolumeLoss = volumeShare(estimatedNormalBloodVolume, fractions.loss);
  estimatedVolumeReplacement = volumeShare(estimatedNormalBloodVolume, fractions.replacement);
}

bool Volres::showVolumeSummary() {
  console_.showTitleBar();
  console_.locate(4, 1);
  console_.print(normalBloodVolumeLine(estimatedNormalBloodVolume), true);
  console_.locate(5, 1);
  console_.print(volumeLossLine(estimatedVolumeLoss, lossClass));
  console_.locate(6, 1);
  console_.print(volumeReplacementLine(estimatedVolumeReplacement));
  // Laid out for 80 columns: the question runs on to row 13.
  return console_.askChoice(12, 1,
                     "Would you like help designing a specific volume replacement protocol for        "
                     "your patient? (Y/N)  ",
                     true, "YN", false) == 'Y';
}

void Volres::askHemorrhage() {
  for (;;) {
    console_.clearRows(firstHemorrhageRow, lastHemorrhageRow);
    console_.offerKeys({"Y", "N"});
    const std::string key =
        console_.askKey(18, 1, "Is the low intravascular volume the result of hemorrhage? (Y/N)", true);
    if (isKey(key, 'Y') || isKey(key, 'N')) {
      hemorrhage = isKey(key, 'Y');
      break;
    }
  }
  console_.clearRows(firstHemorrhageRow, lastHemorrhageRow);
  console_.locate(7, 1);
  console_.print(hemorrhageLine(hemorrhage), true);
}

void Volres::buildReplacementProtocol() {
  bloodShare = bloodShareFor(hemorrhage, lossClass, estimatedVolumeReplacement);
  suggestedReplacement = replacementRows(fluidPlanFor(hemorrhage, lossClass), estimatedVolumeReplacement, bloodShare);
}

void Volres::showReplacementProtocol() {
  console_.locate(9, 1);
  console_.printInverse("RULES OF VOLUME REPLACEMENT ", true);
  console_.print(padRight("1) The deficit guides the total; it is not a dose: give fluid in boluses and", screenColumns) +
                     "   reassess after each (pulse, blood pressure, perfusion, urine, lactate).",
                 true);
  console_.print("2) When blood loss is < 20% of normal blood volume, volume replacement can be    "
                 "achieved without administering blood.",
                 true);
  console_.locate(15, 1);
  console_.printInverse("SUGGESTED REPLACEMENT ", true);
  for (int k = 0; k < replacementRowCount; ++k) {
    console_.locate(firstReplacementRow + k, 1);
    console_.print(suggestedReplacement[k]);
  }
}

}  // namespace lytes
