// The steps of the loss and its replacement: the class of volume loss, the
// results screen and the help question, the hemorrhage question, and the
// suggested replacement protocol.
#include <optional>
#include <string>

#include "replacement.h"
#include "text_layout.h"
#include "volres.h"

namespace lytes {

namespace {
constexpr ScreenPosition nextStepTextAt{14, 1};
constexpr ScreenPosition nextStepPromptAt{15, 1};
// Typed below the class screen's text.
constexpr int classEntryRow = 23;
// The results, one line a row, and the hemorrhage line under them.
constexpr int bloodVolumeLineRow = 4;
constexpr int lossLineRow = 5;
constexpr int replacementLineRow = 6;
constexpr int hemorrhageLineRow = 7;
// The hemorrhage question is asked on these rows, below the results and the
// hemorrhage line.
constexpr int firstHemorrhageRow = 10;
constexpr int lastHemorrhageRow = 22;
constexpr ScreenPosition hemorrhageQuestionAt{18, 1};
constexpr int rulesHeadingRow = 9;
constexpr int replacementHeadingRow = 15;
// The suggested replacement: rows 16 to 22, above the closing prompt.
constexpr int firstReplacementRow = 16;
}  // namespace

void Volres::selectVolumeLossClass() {
  console_.locate(nextStepTextAt);
  console_.print("The next step involves estimating the percent volume loss based on certain", true);
  console_.offerKeys({}, otherKeysName(MenuOr::goOn));
  console_.askKey(nextStepPromptAt, "clinical criteria.    Press ANY KEY to continue.");
  console_.clearScreen();
  console_.showScreenFile("BVDEF.SCR");
  // A refused line is blanked and read again on the same row, so the class
  // table the user chooses from stays in view.
  std::optional<int> accepted;
  for (;;) {
    console_.locate(classEntryRow, 1);
    console_.blankRestOfRow();
    accepted = acceptedLossClass(console_.readLine());
    if (accepted) break;
    console_.bell();
  }
  console_.clearScreen();
  state_.lossClass = *accepted;
}

void Volres::computeVolumeLoss() {
  const LossFractions fractions = lossFractions(state_.lossClass);
  state_.estimatedVolumeLoss = volumeShare(state_.estimatedNormalBloodVolume, fractions.loss);
  state_.estimatedVolumeReplacement = volumeShare(state_.estimatedNormalBloodVolume, fractions.replacement);
}

bool Volres::showVolumeSummary() {
  console_.showTitleBar();
  console_.locate(bloodVolumeLineRow, 1);
  console_.print(normalBloodVolumeLine(state_.estimatedNormalBloodVolume), true);
  console_.locate(lossLineRow, 1);
  console_.print(volumeLossLine(state_.estimatedVolumeLoss, state_.lossClass));
  console_.locate(replacementLineRow, 1);
  console_.print(volumeReplacementLine(state_.estimatedVolumeReplacement));
  // Laid out for 80 columns: the question runs on to the next row.
  return console_.askChoice(helpQuestionAt,
                            "Would you like help designing a specific volume replacement protocol for        "
                            "your patient? (Y/N)  ",
                            true, "YN", false) == 'Y';
}

void Volres::askHemorrhage() {
  for (;;) {
    console_.clearRows(firstHemorrhageRow, lastHemorrhageRow);
    console_.offerKeys({Key('Y'), Key('N')});
    const Key key =
        console_.askKey(hemorrhageQuestionAt, "Is the low intravascular volume the result of hemorrhage? (Y/N)", true);
    if (key.isLetter('Y') || key.isLetter('N')) {
      state_.hemorrhage = key.isLetter('Y');
      break;
    }
  }
  console_.clearRows(firstHemorrhageRow, lastHemorrhageRow);
  console_.locate(hemorrhageLineRow, 1);
  console_.print(hemorrhageLine(state_.hemorrhage), true);
}

void Volres::buildReplacementProtocol() {
  state_.bloodShare = bloodShareFor(state_.hemorrhage, state_.lossClass, state_.estimatedVolumeReplacement);
  state_.suggestedReplacement = replacementRows(fluidPlanFor(state_.hemorrhage, state_.lossClass),
                                                state_.estimatedVolumeReplacement, state_.bloodShare);
}

void Volres::showReplacementProtocol() {
  console_.locate(rulesHeadingRow, 1);
  console_.printInverse("RULES OF VOLUME REPLACEMENT ", true);
  console_.print(
      padRight("1) The deficit guides the total; it is not a dose: give fluid in boluses and", screenColumns) +
          "   reassess after each (pulse, blood pressure, perfusion, urine, lactate).",
      true);
  // From class 2 (ATLS II) blood may be needed: rows 12 and 13 stay free.
  if (needsNoBlood(state_.lossClass))
    console_.print(
        "2) When blood loss is < 20% of normal blood volume, volume replacement can be    "
        "achieved without administering blood.",
        true);
  console_.locate(replacementHeadingRow, 1);
  console_.printInverse("SUGGESTED REPLACEMENT ", true);
  const ReplacementMarks marked = markedReplacementRows(fluidPlanFor(state_.hemorrhage, state_.lossClass));
  for (int k = 0; k < replacementRowCount; ++k) {
    console_.locate(firstReplacementRow + k, 1);
    if (marked[k])
      console_.printMarked(state_.suggestedReplacement[k]);
    else
      console_.print(state_.suggestedReplacement[k]);
  }
  state_.protocolShown = true;
}

}  // namespace lytes
