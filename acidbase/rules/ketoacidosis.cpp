#include "ketoacidosis.h"

#include "acidbase_numbers.h"

namespace lytes::acidbase {

namespace {
bool stripNotDone(const KetoneResult& ketones) { return !ketones.blood && ketones.strip == UrineKetones::notDone; }
}  // namespace

bool diabetesQuestionAsked(const KetoneResult& ketones, bool glucoseAtDkaEdge) {
  return (ketoacidosisLevel(ketones) || stripNotDone(ketones)) && !glucoseAtDkaEdge;
}

Ketoacidosis ketoacidosis(const KetoneResult& ketones, bool glucoseAtDkaEdge, std::optional<bool> knownDiabetes) {
  const bool diabetic = glucoseAtDkaEdge || knownDiabetes.value_or(false);
  if (ketoacidosisLevel(ketones)) return diabetic ? Ketoacidosis::diabetic : Ketoacidosis::other;
  if (stripNotDone(ketones) && diabetic) return Ketoacidosis::possibleDiabetic;
  return Ketoacidosis::none;
}

std::string dkaPotassiumLine(double potassium) {
  const std::string start = "Potassium " + shownText(potassium);
  if (below(potassium, lowestDkaPotassium))
    return start + ": under 3.5: potassium first; no insulin until 3.5 or more.";
  if (atMost(potassium, highestDkaPotassium)) return start + ": 3.5 to 5.0: potassium in the fluids, by protocol.";
  return start + ": over 5.0: no potassium in the fluids yet; re-check within 1 h.";
}

std::string dkaBicarbonateLine(double pH) {
  const std::string start = "pH " + pHText(pH);
  if (atMost(pH, highestDkaBicarbonatePh)) return start + ": 7.0 or less: bicarbonate may be considered, by protocol.";
  return start + ": over 7.0: bicarbonate not advised in DKA.";
}

}  // namespace lytes::acidbase
