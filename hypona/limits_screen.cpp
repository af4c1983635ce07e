// The patient's weight, sex and age; the limits of a low sodium with the
// estimates for this patient; and the re-lowering plan when a limit is
// passed.
#include <string>

#include "correction_limits.h"
#include "hypona.h"
#include "number_form.h"
#include "numbers.h"
#include "screen_rows.h"
#include "value_line.h"

namespace lytes {

using sodium::Item;

namespace {
// The rows of the numbers screen.
constexpr int bodyWaterRow = 3;
constexpr int riskRow = 4;
constexpr int riskOfTheCauseRow = 5;
constexpr int limitsHeadingRow = 6;
constexpr int ceilingsRow = 7;
constexpr int notTargetsRow = 8;
constexpr int glucoseRow = 9;
constexpr int mildRow = 10;
constexpr int estimatesHeadingRow = 12;
constexpr int bolusRow = 13;
constexpr int safetyHeadingRow = 17;
constexpr int betweenBolusesRow = 21;
// The rows printed over the re-lowering screen.
constexpr int firstReloweringRow = 17;

// From this sodium a mild hyponatremia is not treated for its number alone.
constexpr double mildFromSodium = 130;
}  // namespace

void Hyponatremia::enterPatient(std::string_view title) {
  setTitle(title);
  console_.clearScreen();
  console_.showTitleBar();
  const double weight = enterValue(Item::weight);
  showValueLine(Item::weight, weight);
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  const sodium::Sex sex = askChoiceOf(rows::prompt, "Press <M> for a man or <F> for a woman :", "MF") == 'M'
                              ? sodium::Sex::man
                              : sodium::Sex::woman;
  const double age = enterValue(Item::age);
  showValueLine(Item::age, age);
  state_.patient = SodiumPass::Patient{weight, sex, age, sodium::totalBodyWater(weight, sex, age),
                                       sodium::bodyWaterFraction(sex, age)};
  updateRecord();
}

std::string Hyponatremia::bodyWaterLine() const {
  const SodiumPass::Patient& patient = *state_.patient;
  return numberText(patient.weight, sentenceForm) + " kg, " + (patient.sex == sodium::Sex::man ? "man" : "woman") +
         ", " + numberText(patient.age, sentenceForm) + " years: total body water " +
         numberText(patient.shownBodyWater(), sentenceForm) + " l (" +
         numberText(patient.bodyWaterFraction, sentenceForm) + " x weight).";
}

SodiumPass::CorrectionLimits Hyponatremia::correctionLimits() const {
  const SodiumPass::Patient& patient = *state_.patient;
  const double used = state_.sodiumUsed();
  const double limit = state_.limitNow();
  SodiumPass::CorrectionLimits limits{sodium::ceilingAt24h(used, limit), sodium::ceilingAt48h(used, limit),
                                      std::nullopt, false};
  if (!state_.threePercentIndicated()) return limits;
  if (sodium::below(patient.weight, sodium::weightBasedBolusBelowKg)) {
    const double millilitres = sodium::weightBasedBolusMillilitres(patient.weight);
    limits.bolus = {millilitres, sodium::bolusRiseOf(millilitres, used, patient.totalBodyWater)};
  } else {
    limits.bolus = {std::nullopt, sodium::bolusRise(used, patient.totalBodyWater)};
  }
  limits.waitBetweenBoluses = sodium::twoBolusesPassLimit(patient.weight, used, patient.totalBodyWater, limit);
  return limits;
}

void Hyponatremia::showCorrectionLimits() {
  console_.clearScreen();
  console_.showTitleBar();
  const SodiumPass::CorrectionLimits& shown = state_.correctionLimits.emplace(correctionLimits());
  const std::string limit = numberText(state_.limitNow(), sentenceForm);
  printAt(bodyWaterRow, bodyWaterLine());
  printMarkedAt(riskRow, std::string("Risk of osmotic demyelination: ") + (state_.highRisk() ? "HIGH" : "usual") +
                             ". Limit in the first 24 h: " + limit + " mmol/l.");
  if (state_.raisedFirstDayLimit)
    printAt(riskOfTheCauseRow, "Risk raised to high (cirrhosis, alcohol or malnutrition): limit " + limit + ", not " +
                                   numberText(*state_.firstDayLimit, sentenceForm) + ".");
  printHeading(limitsHeadingRow, "LIMITS ");
  printMarkedAt(ceilingsRow, "By 24 h: no higher than " + numberText(shown.ceilingAt24h, sentenceForm) +
                                 " mmol/l. By 48 h: no higher than " + numberText(shown.ceilingAt48h, sentenceForm) +
                                 " mmol/l.");
  printAt(notTargetsRow, "Limits, not targets; 24 h from this sample.");
  showGlucoseLine(glucoseRow);
  if (state_.symptomClass == 1 && !sodium::below(state_.sodiumUsed(), mildFromSodium) &&
      !state_.threePercentIndicated())
    printAt(mildRow, "Mild: treat the cause; do not treat the number.");
  printHeading(estimatesHeadingRow, "ESTIMATES (ADROGUE-MADIAS; REAL RISES ARE OFTEN LARGER) ");
  // No estimate of a rate or a litre of any fluid: only the bolus, and only
  // where a bolus is indicated.
  if (shown.bolus && shown.bolus->weightBasedMillilitres)
    printMarkedAt(bolusRow, "Each bolus still to come: 2 ml/kg = " +
                                numberText(*shown.bolus->weightBasedMillilitres, sentenceForm) + " ml of 3%, about " +
                                sodium::signedText(shown.bolus->rise) + " mmol/l by formula.");
  else if (shown.bolus)
    printMarkedAt(bolusRow, "One 150 ml bolus of 3%: about " + sodium::signedText(shown.bolus->rise) +
                                " mmol/l by formula; real rises often larger.");
  printAt(bolusRow + 1, "In most patients below 120 the real rise was larger than the formula.");
  printAt(bolusRow + 2, "In obesity the formula overstates body water: real rises are larger.");
  showSafety(shown.ceilingAt24h);
  if (shown.waitBetweenBoluses)
    printMarkedAt(betweenBolusesRow, "After one bolus, wait for the 20-minute sodium before the next.");
  updateRecord();
}

void Hyponatremia::showSafety(double ceiling) {
  const std::string text = numberText(ceiling, sentenceForm);
  printHeading(safetyHeadingRow, "SAFETY ");
  printAt(safetyHeadingRow + 1, "Re-check sodium every 2-4 h (20 min after a bolus); watch the urine output.");
  printMarkedAt(safetyHeadingRow + 2, "Stop all sodium-raising treatment if sodium reaches " + text + " before 24 h.");
  printAt(safetyHeadingRow + 3,
          "Urine over about 100 ml/h, or near " + text + " early: stop 3%; desmopressin? (expert)");
}

void Hyponatremia::showRelowering(double from, double aim) {
  showScreen("LowNa-OVR.SCR");
  const SodiumPass::Patient& patient = *state_.patient;
  const sodium::Relowering& plan =
      state_.relowering.emplace(sodium::relowering(patient.weight, from, patient.totalBodyWater));
  printMarkedAt(firstReloweringRow, "5% glucose 10 ml/kg = " + numberText(plan.millilitres, sentenceForm) +
                                        " ml over 1 h: about " + sodium::signedText(-plan.fall) +
                                        " mmol/l by the formula.");
  printMarkedAt(firstReloweringRow + 1, "Desmopressin 2 micrograms IV; not again within 8 h. Ask an expert.");
  printAt(firstReloweringRow + 2,
          "Aim: back to " + numberText(aim, sentenceForm) + " mmol/l or below. Sodium every 1-2 h while re-lowering.");
  printAt(firstReloweringRow + 3, "Keep a fluid balance; restart nothing that raises sodium until it is stable.");
  updateRecord();
}

}  // namespace lytes
