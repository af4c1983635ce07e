// The facts of a hyperk pass for the record: the potassium and what it was
// found to be, the ECG, the emergency, the cause with the pH and corrected
// potassium, the conclusion, whether the differential diagnosis was asked
// for, and the screens shown; and the line that sums them up.
#include <string>
#include <vector>

#include "cause_table.h"
#include "hyperk.h"
#include "pass_record.h"
#include "record.h"

namespace lytes {

PassSummary Hyperkalemia::passSummary() const {
  std::string values = "K " + state_.labItems.shownNumber(measuredPotassiumItem) + " meq/l";
  if (state_.labItems.entered(phItem)) {
    values += ", pH " + state_.labItems.shownNumber(phItem);
    values += state_.labItems.entered(correctedPotassiumItem)
                  ? ", corrected " + state_.labItems.shownNumber(correctedPotassiumItem)
                  : ", corrected not estimated";
  }
  std::string finding;
  if (state_.measuredPotassium <= upperNormalPotassium)
    finding = potassiumRange();
  else if (state_.cause)
    finding = state_.cause->finding.ends_with('.') ? state_.cause->finding.substr(0, state_.cause->finding.size() - 1)
                                                   : state_.cause->finding;
  else if (state_.causePresent)
    finding = "no cause";
  else
    finding = "cause not yet assessed";
  std::string tail = isEmergency() ? "; emergency" : "";
  if (state_.therapyScreensShown == 2) tail += "; therapy screens shown";
  if (state_.therapyScreensShown == 1) tail += "; therapy screen 1 of 2 shown";
  return {values + "; ", finding, tail};
}

RecordFacts Hyperkalemia::passFacts() const {
  RecordFacts facts;
  state_.labItems.addToFacts(facts, measuredPotassiumItem);
  facts.push_back({"potassium", std::string(potassiumRange())});
  std::string causeFinding;
  if (state_.measuredPotassium > upperNormalPotassium) {
    facts.push_back({"ECG", state_.ecg == EcgFinding::changes     ? "changes"
                            : state_.ecg == EcgFinding::noChanges ? "no changes"
                                                                  : "not done yet"});
    if (state_.ecg == EcgFinding::notDoneYet) facts.push_back({"ECG advice", std::string(ecgReminder)});
    if (isEmergency()) facts.push_back({"emergency", emergencyReason()});
    if (state_.causePresent) facts.push_back({"cause present", yesOrNo(*state_.causePresent)});
    if (state_.cause) facts.push_back({"cause", causeFinding = state_.cause->finding});
  }
  state_.labItems.addToFacts(facts, phItem);
  state_.labItems.addToFacts(facts, correctedPotassiumItem);
  // The finding of acidemia replaces that of the cause; others repeat it.
  if (!state_.findingText.empty() && state_.findingText != causeFinding && state_.findingText != state_.passConclusion)
    facts.push_back({"finding", state_.findingText});
  facts.push_back({"conclusion", state_.passConclusion});
  if (!state_.urgencyLine.empty()) facts.push_back({"urgency", state_.urgencyLine});
  // Offered after a cause was chosen, and then "asked for" when the screen
  // comes (showTrueHyperkalemia); shown at once when there was none.
  if (state_.causePresent)
    facts.push_back({std::string(differentialFact), state_.cause ? "not asked for" : "shown without asking"});
  facts.push_back(PassRecord::screensShown());
  return facts;
}

std::string_view Hyperkalemia::potassiumRange() const {
  if (state_.measuredPotassium > upperNormalPotassium) return "above the normal range";
  return state_.measuredPotassium <= highestHypokalemicPotassium ? "below the normal range" : "within the normal range";
}

std::string Hyperkalemia::emergencyReason() const {
  if (!isEmergency()) return "";
  const bool high = state_.measuredPotassium >= emergencyPotassium;
  if (state_.ecg == EcgFinding::changes) return high ? "K+ >= 6.5 with ECG changes" : "ECG changes";
  return "K+ >= 6.5";
}

}  // namespace lytes
