// The facts of a hypok run for the record: the values entered and computed,
// the answers that steered the decision sequence, the diagnosis, and the
// screens shown; and the line that sums them up.
#include <string>
#include <vector>

#include "hypok.h"
#include "pass_record.h"
#include "record.h"

namespace lytes {

namespace {
std::string diagnosisText(HypokalemiaDiagnosis diagnosis) {
  switch (diagnosis) {
    case HypokalemiaDiagnosis::none:
      break;
    case HypokalemiaDiagnosis::redistribution:
      return "transcellular redistribution";
    case HypokalemiaDiagnosis::nonDiagnostic:
      return "non-diagnostic urine electrolytes";
    case HypokalemiaDiagnosis::extrarenalLoss:
      return "extrarenal potassium loss";
    case HypokalemiaDiagnosis::renalLossWithHypertension:
      return "renal potassium loss with hypertension";
    case HypokalemiaDiagnosis::tubularAcidosis:
      return "renal tubular acidosis";
    case HypokalemiaDiagnosis::gastricChlorideLoss:
      return "gastric chloride loss";
    case HypokalemiaDiagnosis::renalLossChlorideNotLow:
      return "renal potassium loss, bicarbonate and urine chloride not low";
    case HypokalemiaDiagnosis::noUrinePotassium:
      return "cause not yet known (no urine potassium)";
    case HypokalemiaDiagnosis::noUrineSodium:
      return "extrarenal potassium loss not yet confirmed (no urine sodium)";
    case HypokalemiaDiagnosis::renalLossNoBicarbonate:
      return "renal potassium loss, type not yet known (no serum bicarbonate)";
    case HypokalemiaDiagnosis::renalLossNoUrineChloride:
      return "renal potassium loss, type not yet known (no urine chloride)";
  }
  return "";
}

// The summary's words: what a diagnosis without a result misses stays in the
// line, whose finding is otherwise cut at 100 characters.
std::string summaryText(HypokalemiaDiagnosis diagnosis) {
  switch (diagnosis) {
    case HypokalemiaDiagnosis::noUrineSodium:
      return "extrarenal loss not yet confirmed (no urine sodium)";
    case HypokalemiaDiagnosis::renalLossNoBicarbonate:
      return "renal loss, type not yet known (no serum bicarbonate)";
    case HypokalemiaDiagnosis::renalLossNoUrineChloride:
      return "renal loss, type not yet known (no urine chloride)";
    default:
      return diagnosisText(diagnosis);
  }
}

bool isRenalLoss(HypokalemiaDiagnosis diagnosis) {
  return diagnosis == HypokalemiaDiagnosis::renalLossWithHypertension || diagnosis == HypokalemiaDiagnosis::tubularAcidosis ||
         diagnosis == HypokalemiaDiagnosis::gastricChlorideLoss || diagnosis == HypokalemiaDiagnosis::renalLossChlorideNotLow ||
         diagnosis == HypokalemiaDiagnosis::renalLossNoBicarbonate || diagnosis == HypokalemiaDiagnosis::renalLossNoUrineChloride;
}

// The diagnoses whose screen is a text of the program's own, kept as the
// conclusion.
bool hasConclusionText(HypokalemiaDiagnosis diagnosis) {
  switch (diagnosis) {
    case HypokalemiaDiagnosis::redistribution:
    case HypokalemiaDiagnosis::gastricChlorideLoss:
    case HypokalemiaDiagnosis::noUrinePotassium:
    case HypokalemiaDiagnosis::noUrineSodium:
    case HypokalemiaDiagnosis::renalLossNoBicarbonate:
    case HypokalemiaDiagnosis::renalLossNoUrineChloride:
      return true;
    default:
      return false;
  }
}

}  // namespace

PassSummary Hypokalemia::passSummary() const {
  return {"K " + state_.labItems.shownNumber(measuredPotassiumItem) + " meq/l; ", summaryText(state_.diagnosis),
          state_.therapyShown ? "; therapy screen shown" : "; therapy screen not shown"};
}

RecordFacts Hypokalemia::passFacts() const {
  RecordFacts facts;
  state_.labItems.addToFacts(facts, measuredPotassiumItem);
  facts.push_back({"redistribution", yesOrNo(state_.redistributionCause != 0)});
  if (!state_.findingText.empty()) facts.push_back({"finding", state_.findingText});
  state_.labItems.addToFacts(facts, phItem);
  state_.labItems.addToFacts(facts, correctedPotassiumItem);
  if (state_.labItems.entered(correctedPotassiumItem)) facts.back().value += std::string(correctedPotassiumLabel);
  state_.labItems.addToFacts(facts, urinePotassiumItem);
  state_.labItems.addToFacts(facts, urineSodiumItem);
  // The hypertension question is asked for every renal loss; only yes ends at it.
  if (isRenalLoss(state_.diagnosis))
    facts.push_back({"hypertension", yesOrNo(state_.diagnosis == HypokalemiaDiagnosis::renalLossWithHypertension)});
  state_.labItems.addToFacts(facts, bicarbonateItem);
  state_.labItems.addToFacts(facts, urineChlorideItem);

  facts.push_back({"diagnosis", diagnosisText(state_.diagnosis)});
  if (hasConclusionText(state_.diagnosis)) facts.push_back({"conclusion", state_.conclusionText});
  facts.push_back(PassRecord::screensShown());
  // Shown after the conclusion, when the screen comes (showTherapy).
  if (state_.diagnosis != HypokalemiaDiagnosis::redistribution) facts.push_back({std::string(therapyScreenFact), "not shown"});
  return facts;
}

}  // namespace lytes
