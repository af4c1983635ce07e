// Which kind of potassium loss is present: renal or extrarenal from the urine
// potassium and sodium, and for a renal loss hypertension, the serum
// bicarbonate and the urine chloride. Each value is asked only once its
// result is said to be available; without it the pass goes on to the therapy
// with what is known so far.
#include <string>

#include "hypok.h"

namespace lytes {

namespace {
// All thresholds are strict and in meq/l.
constexpr double renalLossAboveUrinePotassium = 20;
constexpr double extrarenalLossAboveUrineSodium = 40;
constexpr float acidosisBelowBicarbonate = 21;
constexpr double gastricLossBelowUrineChloride = 10;

// The explanation of what is needed next, and the gastric chloride
// conclusion, on the lower screen.
constexpr ScreenPosition textAt{15, 1};
constexpr ScreenPosition hypertensionQuestionAt{17, 1};
// Under the entry row, and under the explanation of the values needed.
constexpr ScreenPosition availableQuestionAt{19, 1};
constexpr int entryRow = 17;

constexpr const char* tubularAcidosisFirstPage = "LowK-RT1.SCR";
constexpr const char* tubularAcidosisSecondPage = "LowK-RT2.SCR";
}  // namespace

HypokalemiaDiagnosis Hypokalemia::assessPotassiumLoss() {
  clearLowerScreen();
  console_.locate(textAt);
  // The embedded blanks break the text into rows 15 to 17 between words.
  console_.print(
      "Further diagnosis will require a value for urine potassium concentration, and   "
      "may require values for urine sodium and chloride concentration as well as       "
      "serum bicarbonate concentration.");
  askContinueOrMenu();
  console_.locate(textAt);

  if (!enterResultIfAvailable(urinePotassiumItem))
    return reachWithoutResult(HypokalemiaDiagnosis::noUrinePotassium,
                              "Cause not yet known: send a spot urine K+ and creatinine; do not delay the K+.");
  // The urine values are compared as stored, at double precision.
  if (state_.labItems.storedValue(urinePotassiumItem) > renalLossAboveUrinePotassium) return assessRenalLoss();

  if (!enterResultIfAvailable(urineSodiumItem))
    return reachWithoutResult(HypokalemiaDiagnosis::noUrineSodium,
                              "Urine K+ 20 or less: an extrarenal loss if urine Na+ > 40; send a urine Na+.");
  if (state_.labItems.storedValue(urineSodiumItem) > extrarenalLossAboveUrineSodium) {
    console_.showScreenFile("LowK-eXR.SCR");
    setTitle("Hypokalemia-Extrarenal Potassium Loss");
    return reach(HypokalemiaDiagnosis::extrarenalLoss);
  }
  // A low urine sodium may hold back renal potassium secretion, so a low
  // urine potassium proves nothing.
  setTitle("Hypokalemia - Non-diagnostic 'Lytes");
  console_.showTitleBar();
  console_.showScreenFile("LowK-NDL.SCR");
  return reach(HypokalemiaDiagnosis::nonDiagnostic);
}

HypokalemiaDiagnosis Hypokalemia::assessRenalLoss() {
  setTitle("Hypokalemia - Renal Potassium Loss");
  console_.showTitleBar();
  // The trailing blanks erase the entry prompt and the typed value on row 17.
  // Every key other than "Y" counts as no.
  console_.offerKeys({Key('Y'), Key('N')});
  if (console_
          .askKey(hypertensionQuestionAt,
                  "Is hypertension present, or is there a history of hypertension? (Y/N)         ", true)
          .isLetter('Y')) {
    console_.showScreenFile("LowK-HTN.SCR");
    return reach(HypokalemiaDiagnosis::renalLossWithHypertension);
  }

  if (!enterResultIfAvailable(bicarbonateItem))
    return reachWithoutResult(HypokalemiaDiagnosis::renalLossNoBicarbonate,
                              "Renal K+ loss, type not yet known: send a serum bicarbonate and a urine Cl-.");
  // The bicarbonate is compared in single precision.
  const float bicarbonate = static_cast<float>(state_.labItems.storedValue(bicarbonateItem));
  if (bicarbonate < acidosisBelowBicarbonate) {
    setTitle("Hypokalemia - RTA");
    console_.showTitleBar();
    console_.showScreenFile(tubularAcidosisFirstPage);
    reach(HypokalemiaDiagnosis::tubularAcidosis);
    askContinueOrMenu();
    console_.showScreenFile(tubularAcidosisSecondPage);
    return state_.diagnosis;
  }

  if (!enterResultIfAvailable(urineChlorideItem))
    return reachWithoutResult(HypokalemiaDiagnosis::renalLossNoUrineChloride,
                              "Renal K+ loss without acidosis, type not yet known: send a urine chloride.");
  if (state_.labItems.storedValue(urineChlorideItem) >= gastricLossBelowUrineChloride) {
    console_.showScreenFile("LowK-CHL.SCR");
    return reach(HypokalemiaDiagnosis::renalLossChlorideNotLow);
  }
  setTitle("Hypokalemia - Gastric Chloride loss");
  console_.showTitleBar();
  // The loss is renal (bicarbonaturia, aldosterone); a low urine chloride
  // marks the chloride lost by the stomach or to diuretics no longer acting.
  const std::string firstRow = "The observed hypokalemia is probably renal potassium wasting after a gastric";
  const std::string secondRow = "chloride loss (vomiting, gastric suction) or after diuretics now stopped.";
  state_.conclusionText = firstRow + " " + secondRow;
  // The chloride entry prompt would otherwise stay on row 17 under the
  // conclusion, asking for a value that is no longer read.
  clearLowerScreen();
  console_.locate(textAt);
  console_.print(firstRow);
  console_.locate(textAt.row + 1, textAt.column);
  console_.print(secondRow);
  return reach(HypokalemiaDiagnosis::gastricChlorideLoss);
}

bool Hypokalemia::enterResultIfAvailable(int item) {
  // The explanation of the values needed stays above the first question;
  // before the others, the earlier prompt and its typed value go.
  if (item == urinePotassiumItem)
    console_.clearRows(entryRow + 1, lastLowerRow);
  else
    clearLowerScreen();
  const std::string question = "Is a " + std::string(state_.labItems[item].value.name) + " result available? (Y/N)";
  if (console_.askChoice(availableQuestionAt, question, true, "YN") == 'N') return false;
  state_.labItems.enterLabValue(item);
  state_.labItems.showValueLine(item);
  return true;
}

HypokalemiaDiagnosis Hypokalemia::reachWithoutResult(HypokalemiaDiagnosis reached, const std::string& finding) {
  state_.conclusionText = finding;
  clearLowerScreen();
  console_.locate(textAt);
  // What to send, and that the potassium does not wait for it.
  console_.printMarked(state_.conclusionText);
  return reach(reached);
}

}  // namespace lytes
