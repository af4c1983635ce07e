// The facts of a volres pass for the record, in the units and words of its
// screens.
#include "numbers.h"
#include "record.h"
#include "volres.h"

namespace lytes {

namespace {
// A number as the screen shows it, without the blank kept for a sign.
std::string shown(float x) {
  std::string text = numberText(x);
  if (text.starts_with(' ')) text.erase(0, 1);
  return text;
}

std::string yesOrNo(bool answer) { return answer ? "yes" : "no"; }
}  // namespace

RecordFacts Volres::passFacts(bool protocolShown) const {
  RecordFacts facts{
      {"height", shown(heightCm) + " cm"},
      {"weight", shown(weightKg) + " kg"},
      {"sex", female ? "Female" : "Male"},
      {"obese", yesOrNo(obese)},
      {"estimated normal blood volume", shown(estimatedNormalBloodVolume) + " ml"},
      {"volume loss class", std::to_string(lossClass)},
      // The ">" of class 5 on the screen: the loss is at least this.
      {"estimated volume loss", (lossClass == 5 ? "> " : "") + shown(estimatedVolumeLoss) + " ml"},
      {"estimated volume replacement", shown(estimatedVolumeReplacement) + " ml"},
  };
  if (protocolShown) {
    facts.push_back({"hemorrhage", yesOrNo(hemorrhage)});
    // Whole blood is suggested exactly when it has a share (a hemorrhage of
    // class 3 or more), as the advice says.
    if (wholeBloodPercent > 0)
      facts.push_back({"whole blood", shown(wholeBloodUnits) + (wholeBloodUnits == 1 ? " unit" : " units")});
    facts.push_back({"crystalloid", shown(crystalloidVolume) + " ml"});
    facts.push_back({"colloid", shown(colloidVolume) + " ml"});
    facts.push_back({"suggested replacement", replacementAdvice + " " + colloidAdvice});
  }
  return facts;
}

}  // namespace lytes
