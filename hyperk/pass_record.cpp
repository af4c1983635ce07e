// The facts of a hyperk pass for the record: the potassium and what it was
// found to be, the cause with the pH and corrected potassium, the conclusion
// and the screens shown.
#include <string>
#include <vector>

#include "cause_table.h"
#include "hyperk.h"
#include "record.h"

namespace lytes {

namespace {
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}
}  // namespace

void Hyperkalemia::recordIfConcluded() {
  if (passConclusion.empty() || recorded_) return;
  recorded_ = true;

  RecordFacts facts;
  // A value as its value line shows it: the number and the unit.
  const auto addValue = [&](int item) {
    if (labItems.storedValue(item) == -9.0) return;
    const std::string line = labItems.valueLineOf(item);
    facts.push_back({labItems[item].name, line.substr(line.find(':') + 1)});
  };
  addValue(measuredPotassiumItem);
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
  addValue(phItem);
  addValue(correctedPotassiumItem);
  // The finding of acidemia replaces that of the cause; others repeat it.
  if (!findingText.empty() && findingText != causeFinding && findingText != passConclusion)
    facts.push_back({"finding", findingText});
  facts.push_back({"conclusion", passConclusion});
  facts.push_back({"screens shown", joined(console.screenFilesShown)});
  console.recordPass("hyperk", facts);
}

}  // namespace lytes
