// The facts of a hyperk pass for the record: the potassium and what it was
// found to be, the cause with the pH and corrected potassium, the conclusion
// and the screens shown.
#include <string>
#include <vector>

#include "cause_table.h"
#include "hyperk.h"
#include "record.h"

namespace lytes {

void Hyperkalemia::recordIfConcluded() {
  if (passConclusion.empty() || recorded_) return;
  recorded_ = true;

  RecordFacts facts;
  labItems.addToFacts(facts, measuredPotassiumItem);
  const bool high = measuredPotassium > upperNormalPotassium;
  const bool low = measuredPotassium <= highestHypokalemicPotassium;
  facts.push_back({"potassium", high  ? "above the normal range"
                                : low ? "below the normal range"
                                      : "within the normal range"});
  std::string causeFinding;
  if (high) {
    const auto cause = causeCode == 0 ? std::nullopt : causeForChoice(std::to_string(causeCode));
    facts.push_back({"cause present", cause ? "yes" : "no"});
    if (cause) facts.push_back({"cause", causeFinding = cause->finding});
  }
  labItems.addToFacts(facts, phItem);
  labItems.addToFacts(facts, correctedPotassiumItem);
  // The finding of acidemia replaces that of the cause; others repeat it.
  if (!findingText.empty() && findingText != causeFinding && findingText != passConclusion)
    facts.push_back({"finding", findingText});
  facts.push_back({"conclusion", passConclusion});
  facts.push_back({"screens shown", namesOrNone(console.screenFilesShown)});
  console.recordPass("hyperk", facts);
}

}  // namespace lytes
