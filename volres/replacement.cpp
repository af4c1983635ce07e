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
constexpr float crystalloidFactor = 5.0f;
constexpr float colloidFactor = 1.67f;
constexpr std::size_t adviceBlock = 40;
// The hemorrhage question is asked on these rows, below the results (rows 4
// to 6) and the hemorrhage line that follows them.
constexpr int firstHemorrhageRow = 10;
constexpr int lastHemorrhageRow = 22;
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

float roundToTensAt495(float millilitres) {
  const float tens = millilitres / 10.0f;
  return roundAt495(tens) * 10.0f;
}

ReplacementShares replacementShares(bool hemorrhage, double classValue) {
  ReplacementShares shares{0, 100};
  if (hemorrhage && classValue > 2) shares = {50, 50};
  if (hemorrhage && classValue > 4) shares = {70, 30};
  return shares;
}

float percentOf(float volume, float percent) {
  const float product = volume * percent;
  return product / 100.0f;
}

float wholeBloodUnitsFor(float wholeBloodVolume) { return roundAt495(wholeBloodVolume / wholeBloodUnitMl); }

float crystalloidVolumeFor(float fluidVolume) { return roundToTensAt495(crystalloidFactor * fluidVolume); }

float colloidVolumeFor(float fluidVolume) { return roundToTensAt495(colloidFactor * fluidVolume); }

std::string wholeBloodSentence(float wholeBloodPercent, float wholeBloodUnits) {
  // " unit  " keeps the sentence as long as with " units ".
  return "Administer " + numberText(wholeBloodPercent) + "% of the volume deficit as whole blood : " +
         numberText(wholeBloodUnits) + (wholeBloodUnits == 1 ? " unit  " : " units ") + "of whole blood.   ";
}

std::string fluidSentenceHead(bool hemorrhage, float fluidPercent) {
  std::string head = "Administer ";
  if (hemorrhage) head += numberText(fluidPercent) + "% of the volume deficit as";
  return head + " Crystalloid or Colloid: ";
}

std::string padToAdviceBlock(std::string text) {
  if (text.size() % adviceBlock != 0) text.append(adviceBlock - text.size() % adviceBlock, ' ');
  return text;
}

std::string fluidVolumesText(float crystalloidVolume, float colloidVolume) {
  return paddedNumberText(crystalloidVolume) + " ml NL Saline or Lactated Ringer's  OR" +
         paddedNumberText(colloidVolume) + " ml of 5% Albumin.";
}

std::string colloidAdviceText(bool hemorrhage) {
  // Two rows, each broken at a word and padded to the full row, so that the
  // second starts at column 1 of row 20.
  if (hemorrhage)
    return padRight("Bleeding: blood components by the major hemorrhage protocol first, little", 80) +
           "crystalloid; in trauma tranexamic acid 1 g over 10 min within 3 h (CRASH-2).";
  return padRight("Totals are a ceiling, not a prescription: 500 ml boluses, reassess each, expert", 80) +
         "help > 2000 ml (NICE CG174). Albumin only after large volumes, never in TBI.";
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
  replacementAdvice.clear();
  colloidAdvice.clear();
  const ReplacementShares shares = replacementShares(hemorrhage, lossClass);
  wholeBloodPercent = shares.wholeBloodPercent;
  const float fluidPercent = shares.fluidPercent;
  const float wholeBloodVolume = percentOf(estimatedVolumeReplacement, wholeBloodPercent);
  wholeBloodUnits = wholeBloodUnitsFor(wholeBloodVolume);
  const float fluidVolume = percentOf(estimatedVolumeReplacement, fluidPercent);
  crystalloidVolume = crystalloidVolumeFor(fluidVolume);
  colloidVolume = colloidVolumeFor(fluidVolume);

  if (hemorrhage && lossClass >= 3) replacementAdvice = wholeBloodSentence(wholeBloodPercent, wholeBloodUnits);
  replacementAdvice += fluidSentenceHead(hemorrhage, fluidPercent);
  replacementAdvice = padToAdviceBlock(replacementAdvice);
  replacementAdvice += fluidVolumesText(crystalloidVolume, colloidVolume);
  colloidAdvice = colloidAdviceText(hemorrhage);
}

void Volres::showReplacementProtocol() {
  console_.locate(9, 1);
  console_.printInverse("RULES OF VOLUME REPLACEMENT ", true);
  console_.print("1) 20% of infused crystalloid and about 60% of infused colloid solutions stay   "
                 "in the intravascular space",
                 true);
  console_.print("2) When blood loss is < 20% of normal blood volume, volume replacement can be    "
                 "achieved without administering blood.",
                 true);
  console_.locate(15, 1);
  console_.printInverse("SUGGESTED REPLACEMENT ", true);
  console_.locate(16, 1);
  console_.print(replacementAdvice);
  // The advice on the fluids covers whatever of the advice spilled onto row 19.
  console_.locate(19, 1);
  console_.print(colloidAdvice);
}

}  // namespace lytes
