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
  std::string values = "K " + labItems.shownNumber(measuredPotassiumItem) + " meq/l";
  if (labItems.entered(phItem)) {
    values += ", pH " + labItems.shownNumber(phItem);
    values += labItems.entered(correctedPotassiumItem) ? ", corrected " + labItems.shownNumber(correctedPotassiumItem)
                                                       : ", corrected not estimated";
  }
  std::string finding;
  if (measuredPotassium <= upperNormalPotassium)
    finding = measuredPotassium <= highestHypokalemicPotassium ? "below the normal range" : "within the normal range";
  else if (cause)
    finding = cause->finding.ends_with('.') ? cause->finding.substr(0, cause->finding.size() - 1) : cause->finding;
  else if (causePresent)
    finding = "no cause";
  else
    finding = "cause not yet assessed";
  std::string tail = isEmergency() ? "; emergency" : "";
  if (therapyScreensShown == 2) tail += "; therapy screens shown";
  if (therapyScreensShown == 1) tail += "; therapy screen 1 of 2 shown";
  return {values + "; ", finding, tail};
}

RecordFacts Hyperkalemia::passFacts() const {
  RecordFacts facts;
  labItems.addToFacts(facts, measuredPotassiumItem);
  const bool high = measuredPotassium > upperNormalPotassium;
  const bool low = measuredPotassium <= highestHypokalemicPotassium;
  facts.push_back({"potassium", high  ? "above the normal range"
                                : low ? "below the normal range"
                                      : "within the normal range"});
  std::string causeFinding;
  if (high) {
    facts.push_back({"ECG", ecg == EcgFinding::changes     ? "changes"
                            : ecg == EcgFinding::noChanges ? "no changes"
                                                           : "not done yet"});
    if (ecg == EcgFinding::notDoneYet) facts.push_back({"ECG advice", std::string(ecgReminder)});
    if (isEmergency()) facts.push_back({"emergency", emergencyReason()});
    if (causePresent) facts.push_back({"cause present", *causePresent ? "yes" : "no"});
    if (cause) facts.push_back({"cause", causeFinding = cause->finding});
  }
  labItems.addToFacts(facts, phItem);
  labItems.addToFacts(facts, correctedPotassiumItem);
  // The finding of acidemia replaces that of the cause; others repeat it.
  if (!findingText.empty() && findingText != causeFinding && findingText != passConclusion)
    facts.push_back({"finding", findingText});
  facts.push_back({"conclusion", passConclusion});
  if (!urgencyLine.empty()) facts.push_back({"urgency", urgencyLine});
  // Offered after a cause was chosen, and then "asked for" when the screen
  // comes (showTrueHyperkalemia); shown at once when there was none.
  if (causePresent) facts.push_back({std::string(differentialFact), cause ? "not asked for" : "shown without asking"});
  facts.push_back(PassRecord::screensShown());
  return facts;
}

std::string Hyperkalemia::emergencyReason() const {
  if (!isEmergency()) return "";
  const bool high = measuredPotassium >= emergencyPotassium;
  if (ecg == EcgFinding::changes) return high ? "K+ >= 6.5 with ECG changes" : "ECG changes";
  return "K+ >= 6.5";
}

}  // namespace lytes
