// The facts of a hyperk pass for the record: the potassium and what it was
// found to be, the cause with the pH and corrected potassium, the conclusion
// whether the differential diagnosis and therapy were asked for, and the
// screens shown.
#include <string>
#include <vector>

#include "cause_table.h"
#include "hyperk.h"
#include "pass_record.h"
#include "record.h"

namespace lytes {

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
    facts.push_back({"cause present", cause ? "yes" : "no"});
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
  if (high) facts.push_back({std::string(differentialFact), cause ? "not asked for" : "shown without asking"});
  facts.push_back(PassRecord::screensShown());
  return facts;
}

}  // namespace lytes
