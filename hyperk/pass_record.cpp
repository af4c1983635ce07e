// The facts of a hyperk pass for the record: the potassium and what it was
// found to be, the cause with the pH and corrected potassium, the conclusion
// whether the differential diagnosis and therapy were asked for, and the
// screens shown.
#include <string>
#include <vector>

#include "cause_table.h"
#include "hyperk.h"
#include "record.h"

namespace lytes {

void Hyperkalemia::recordIfConcluded() {
  const auto facts = concludedFacts();
  if (!facts) return;
  recorded_ = true;
  console_.recordPass(programName, *facts);
}

std::optional<RecordFacts> Hyperkalemia::concludedFacts() const {
  if (passConclusion.empty() || recorded_) return std::nullopt;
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
  if (high) {
    // Offered after a cause was chosen; shown at once when there was none.
    const bool shown = console_.screenShown(differentialScreen);
    facts.push_back({"differential diagnosis and therapy", !cause  ? "shown without asking"
                                                           : shown ? "asked for"
                                                                   : "not asked for"});
  }
  facts.push_back({"screens shown", namesOrNone(console_.screenTitlesShown(), "; ")});
  return facts;
}

}  // namespace lytes
