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
  weight_ = enterValue(Item::weight);
  showValueLine(Item::weight, *weight_);
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  sex_ = askChoiceOf(rows::prompt, "Press <M> for a man or <F> for a woman :", "MF") == 'M' ? sodium::Sex::man
                                                                                            : sodium::Sex::woman;
  age_ = enterValue(Item::age);
  showValueLine(Item::age, *age_);
  updateRecord();
}

double Hyponatremia::totalBodyWater() const { return sodium::totalBodyWater(*weight_, *sex_, *age_); }

bool Hyponatremia::weightBasedBolus() const { return sodium::below(*weight_, sodium::weightBasedBolusBelowKg); }

double Hyponatremia::weightBasedBolusRise() const {
  return sodium::bolusRiseOf(sodium::weightBasedBolusMillilitres(*weight_), sodiumUsed(), totalBodyWater());
}

bool Hyponatremia::waitBetweenBoluses() const {
  return threePercentIndicated() &&
         sodium::twoBolusesPassLimit(*weight_, sodiumUsed(), totalBodyWater(), firstDayLimit());
}

std::string Hyponatremia::bodyWaterLine() const {
  return numberText(*weight_, sentenceForm) + " kg, " + (sex_ == sodium::Sex::man ? "man" : "woman") + ", " +
         numberText(*age_, sentenceForm) + " years: total body water " +
         numberText(sodium::round1(totalBodyWater()), sentenceForm) + " l (" +
         numberText(sodium::bodyWaterFraction(*sex_, *age_), sentenceForm) + " x weight).";
}

void Hyponatremia::showCorrectionLimits() {
  console_.clearScreen();
  console_.showTitleBar();
  const double used = sodiumUsed();
  const double limit = firstDayLimit();
  const std::string ceiling = numberText(sodium::ceilingAt24h(used, limit), sentenceForm);
  printAt(bodyWaterRow, bodyWaterLine());
  printMarkedAt(riskRow, std::string("Risk of osmotic demyelination: ") + (highRisk() ? "HIGH" : "usual") +
                             ". Limit in the first 24 h: " + numberText(limit, sentenceForm) + " mmol/l.");
  if (riskOfTheCause_ == true)
    printAt(riskOfTheCauseRow, "Risk raised to high (cirrhosis, alcohol or malnutrition): limit " +
                                   numberText(limit, sentenceForm) + ", not " +
                                   numberText(answeredFirstDayLimit(), sentenceForm) + ".");
  printHeading(limitsHeadingRow, "LIMITS ");
  printMarkedAt(ceilingsRow, "By 24 h: no higher than " + ceiling + " mmol/l. By 48 h: no higher than " +
                                 numberText(sodium::ceilingAt48h(used, limit), sentenceForm) + " mmol/l.");
  printAt(notTargetsRow, "Limits, not targets; 24 h from this sample.");
  showGlucoseLine(glucoseRow);
  if (symptomClass_ == 1 && !sodium::below(used, mildFromSodium) && !threePercentIndicated())
    printAt(mildRow, "Mild: treat the cause; do not treat the number.");
  printHeading(estimatesHeadingRow, "ESTIMATES (ADROGUE-MADIAS; REAL RISES ARE OFTEN LARGER) ");
  // No estimate of a rate or a litre of any fluid: only the bolus, and only
  // where a bolus is indicated.
  const double water = totalBodyWater();
  if (threePercentIndicated() && weightBasedBolus())
    printMarkedAt(bolusRow, "Each bolus still to come: 2 ml/kg = " +
                                numberText(sodium::weightBasedBolusMillilitres(*weight_), sentenceForm) +
                                " ml of 3%, about " + sodium::signedText(weightBasedBolusRise()) +
                                " mmol/l by formula.");
  else if (threePercentIndicated())
    printMarkedAt(bolusRow, "One 150 ml bolus of 3%: about " + sodium::signedText(sodium::bolusRise(used, water)) +
                                " mmol/l by formula; real rises often larger.");
  printAt(bolusRow + 1, "In most patients below 120 the real rise was larger than the formula.");
  printAt(bolusRow + 2, "In obesity the formula overstates body water: real rises are larger.");
  showSafety(sodium::ceilingAt24h(used, limit));
  if (waitBetweenBoluses())
    printMarkedAt(betweenBolusesRow, "After one bolus, wait for the 20-minute sodium before the next.");
  numbersShown_ = true;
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

void Hyponatremia::showRelowering(double from, double ceiling) {
  showScreen("LowNa-OVR.SCR");
  const sodium::Relowering plan = sodium::relowering(*weight_, from, totalBodyWater());
  printMarkedAt(firstReloweringRow, "5% glucose 10 ml/kg = " + numberText(plan.millilitres, sentenceForm) +
                                        " ml over 1 h: about " + sodium::signedText(-plan.fall) +
                                        " mmol/l by the formula.");
  printMarkedAt(firstReloweringRow + 1, "Desmopressin 2 micrograms IV; not again within 8 h. Ask an expert.");
  printAt(firstReloweringRow + 2, "Aim: back to " + numberText(ceiling, sentenceForm) +
                                      " mmol/l or below. Sodium every 1-2 h while re-lowering.");
  printAt(firstReloweringRow + 3, "Keep a fluid balance; restart nothing that raises sodium until it is stable.");
  reloweringShown_ = true;
  updateRecord();
}

}  // namespace lytes
