// The facts of a hypona pass for the record: what was entered, answered and
// computed, in one order for every path, numbers as the screens show them,
// then the diagnosis, the conclusion and the screens shown; and the line that
// sums them up. The pass record has them from the conclusion on, as they
// stand after each later step.
#include <string>

#include "correction_limits.h"
#include "hypona.h"
#include "number_form.h"
#include "numbers.h"
#include "record.h"
#include "water_deficit.h"

namespace lytes {

namespace {
std::string yesNo(bool answer) { return answer ? "yes" : "no"; }

std::string withUnits(double value, std::string_view units) {
  return numberText(value, sentenceForm) + " " + std::string(units);
}

std::string diagnosisText(Hyponatremia::Diagnosis diagnosis) {
  switch (diagnosis) {
    case Hyponatremia::Diagnosis::siad:
      return "SIAD";
    case Hyponatremia::Diagnosis::renalSaltLoss:
      return "renal salt loss";
    case Hyponatremia::Diagnosis::lowEffectiveVolume:
      return "low effective volume";
    case Hyponatremia::Diagnosis::edematousState:
      return "edematous state";
    case Hyponatremia::Diagnosis::diureticsOrKidneyDisease:
      return "diuretics or kidney disease";
    case Hyponatremia::Diagnosis::diluteUrine:
      return "dilute urine (water intake beyond excretion)";
    case Hyponatremia::Diagnosis::causeNotYetKnown:
      return "cause not yet known";
  }
  return "";
}

std::string verdictText(sodium::Verdict verdict) {
  switch (verdict) {
    case sodium::Verdict::fallen:
      return "fallen";
    case sodium::Verdict::withinTheLimit:
      return "within the limit";
    case sodium::Verdict::warning:
      return "WARNING";
    case sodium::Verdict::overTheLimit:
      return "OVER THE LIMIT";
  }
  return "";
}

const char* const symptomClassTexts[] = {"", "1 (none or mild)", "2 (moderately severe)", "3 (severe)"};
}  // namespace

void Hyponatremia::conclude(Conclusion conclusion) {
  conclusion_ = conclusion;
  pass_.conclude(passFacts(), passSummary());
}

void Hyponatremia::withdrawConclusion() {
  conclusion_.reset();
  pass_.withdraw();
}

void Hyponatremia::updateRecord() {
  if (conclusion_) pass_.conclude(passFacts(), passSummary());
}

std::string Hyponatremia::conclusionText() const {
  switch (*conclusion_) {
    case Conclusion::normalRange:
      return "The serum sodium is within the normal range (135 to 145 mmol/l).";
    case Conclusion::explainedByGlucose:
      return "low sodium explained by high glucose";
    case Conclusion::hyperglycemicCrisis:
      return "hyperglycemic crisis, DKA/HHS protocol";
    case Conclusion::notHypotonic:
      return "not hypotonic, no hypertonic saline";
    case Conclusion::hyponatremia:
      return "hypotonic hyponatremia, " + diagnosisText(*diagnosis_);
    case Conclusion::hypernatremia:
      return std::string("hypernatremia, ") + (*acuteDuration_ ? "acute" : "chronic");
    case Conclusion::correctionChecked:
      return verdictText(check_->verdict);
  }
  return "";
}

PassSummary Hyponatremia::passSummary() const {
  std::string values;
  if (correctionCheck_ && startSodium_ && sodiumNow_) {
    values =
        "Na " + numberText(*startSodium_, sentenceForm) + " to " + numberText(*sodiumNow_, sentenceForm) + " mmol/l";
    if (hours_) values += " in " + withUnits(*hours_, "h");
  } else if (sodium_) {
    values = "Na " + withUnits(*sodium_, "mmol/l");
    if (correctedSodium_) values += ", corrected " + numberText(*correctedSodium_, sentenceForm);
  }
  // The sodium says it is low or high: the finding is what was found of it.
  std::string finding = conclusionText();
  if (conclusion_ == Conclusion::normalRange) finding = "within the normal range";
  if (conclusion_ == Conclusion::hyponatremia) finding = diagnosisText(*diagnosis_);
  std::string tail;
  if (symptomClass_) tail += "; symptom class " + std::to_string(*symptomClass_);
  if (risk_ && !correctionCheck_) tail += "; 24-h limit " + withUnits(firstDayLimit(), "mmol/l");
  if (numbersShown_ && conclusion_ == Conclusion::hypernatremia)
    tail += "; free water deficit " + withUnits(sodium::freeWaterDeficit(totalBodyWater(), sodiumUsed()), "l");
  if (check_) tail += "; limit " + withUnits(check_->limit, "mmol/l");
  return {values.empty() ? "" : values + "; ", finding, tail};
}

RecordFacts Hyponatremia::passFacts() const {
  RecordFacts facts;
  const auto add = [&facts](std::string name, std::string value) {
    facts.push_back({std::move(name), std::move(value)});
  };
  const bool mgPerDl = glucoseUnit_ == sodium::GlucoseUnit::mgPerDl;

  add("path", correctionCheck_ ? "correction check" : "new assessment");
  if (sodium_) add("serum sodium", withUnits(*sodium_, "mmol/l"));
  if (glucose_) {
    add("glucose", withUnits(*glucose_, mgPerDl ? "mg/dl" : "mmol/l"));
    if (!mgPerDl) add("glucose in mg/dl", withUnits(sodium::glucoseInOtherUnit(*glucose_, glucoseUnit_), "mg/dl"));
    if (glucoseUnitConfirmed_) add("glucose unit confirmed", "yes");
  }
  if (correctedSodium_) add("sodium, glucose-corrected", withUnits(*correctedSodium_, "mmol/l"));
  if (serumOsmolality_)
    add("serum osmolality", withUnits(*serumOsmolality_, "mOsm/kg"));
  else if (osmolalityAsked_)
    add("serum osmolality", "not measured");
  if (nonHypotonicCause_) add("non-hypotonic cause", yesNo(*nonHypotonicCause_));
  if (severeSymptomsNow_) add("severe symptoms now", yesNo(*severeSymptomsNow_));
  if (effectiveOsmolalityBelow275_) add("effective osmolality below 275", yesNo(*effectiveOsmolalityBelow275_));
  if (symptomClass_) add("symptom class", symptomClassTexts[*symptomClass_]);
  if (symptomsPutDownToSodium_) add("symptoms put down to the low sodium", yesNo(*symptomsPutDownToSodium_));
  if (risk_)
    add("risk of osmotic demyelination", *risk_ == Risk::highBySodium ? "high (sodium 105 or less)"
                                         : *risk_ == Risk::high       ? "high"
                                                                      : "usual");
  const double used = sodiumUsed();
  const bool highSodium = conclusion_ == Conclusion::hypernatremia;
  const bool limitsOfAssessment = risk_ && !correctionCheck_;
  // As the first treatment showed them, before any later answer raised the risk.
  if (limitsOfAssessment) add("limit in the first 24 h", withUnits(answeredFirstDayLimit(), "mmol/l"));
  if (limitsOfAssessment && symptomClass_ == 3) {
    add("first-hour target", withUnits(sodium::aimedSodium(used), "mmol/l"));
    add("3% stop at the latest", withUnits(sodium::emergencyStop(used, answeredFirstDayLimit()), "mmol/l"));
  }
  if (limitsOfAssessment && symptomClass_ == 2) add("24-h aim", withUnits(sodium::aimedSodium(used), "mmol/l"));
  if (acuteDuration_) add("duration", *acuteDuration_ ? "under 48 h (documented)" : "48 h or more, or unknown");
  if (fallOfMoreThan10_) add("fall of more than 10 mmol/l", yesNo(*fallOfMoreThan10_));
  if (urineResults_) add("urine results available", yesNo(*urineResults_));
  if (urineOsmolality_) add("urine osmolality", withUnits(*urineOsmolality_, "mOsm/kg"));
  if (urineSodium_) add("urine sodium", withUnits(*urineSodium_, "mmol/l"));
  if (diureticOrKidneyDisease_) add("diuretic or kidney disease", yesNo(*diureticOrKidneyDisease_));
  if (volume_)
    add("extracellular volume", *volume_ == Volume::reduced  ? "reduced"
                                : *volume_ == Volume::normal ? "normal"
                                                             : "expanded");
  if (riskOfTheCause_ == true) {
    add("risk raised to high", "cirrhosis, alcohol or malnutrition");
    add("new limit in the first 24 h", withUnits(firstDayLimit(), "mmol/l"));
  } else if (riskOfTheCause_) {
    add("cirrhosis, alcohol use disorder or malnutrition", "no");
  }
  if (circulationCompromised_) add("circulation compromised", yesNo(*circulationCompromised_));
  if (weight_ && sex_ && age_) {
    add("weight", withUnits(*weight_, "kg"));
    add("sex", *sex_ == sodium::Sex::man ? "man" : "woman");
    add("age", withUnits(*age_, "years"));
    add("total body water", withUnits(sodium::round1(totalBodyWater()), "l"));
  }
  if (numbersShown_ && !highSodium) {
    add("ceiling at 24 h", withUnits(sodium::ceilingAt24h(used, firstDayLimit()), "mmol/l"));
    add("ceiling at 48 h", withUnits(sodium::ceilingAt48h(used, firstDayLimit()), "mmol/l"));
    if (threePercentIndicated() && weightBasedBolus())
      add("one 2 ml/kg bolus of 3%", withUnits(sodium::weightBasedBolusMillilitres(*weight_), "ml") + ", " +
                                         sodium::signedText(weightBasedBolusRise()) + " mmol/l");
    else if (threePercentIndicated())
      add("one 150 ml bolus of 3%", sodium::signedText(sodium::bolusRise(used, totalBodyWater())) + " mmol/l");
    if (waitBetweenBoluses()) add("after one bolus", "wait for the 20-minute sodium before the next");
  }
  if (reloweringShown_) {
    const double from = correctionCheck_ ? *sodiumNow_ : sodium::ceilingAt24h(used, firstDayLimit());
    const sodium::Relowering plan = sodium::relowering(*weight_, from, totalBodyWater());
    add("5% glucose for re-lowering", withUnits(plan.millilitres, "ml"));
    add("fall by formula", withUnits(-plan.fall, "mmol/l"));
  }
  if (numbersShown_ && highSodium) {
    const double water = totalBodyWater();
    add("free water deficit", withUnits(sodium::freeWaterDeficit(water, used), "l"));
    add("1 l of 5% glucose", withUnits(sodium::changePerLitre(sodium::glucose5Sodium, used, water), "mmol/l"));
    add("1 l of 0.45% saline", withUnits(sodium::changePerLitre(sodium::halfSalineSodium, used, water), "mmol/l"));
    if (!*acuteDuration_) {
      add("floor at 24 h", withUnits(sodium::floorAt24h(used), "mmol/l"));
      add("5% glucose for that fall", withUnits(sodium::glucoseVolumeToFloor(used, water), "ml"));
    }
  }
  if (firstDay_) add("within the first 24 h", yesNo(*firstDay_));
  if (startSodium_) add("sodium at the start", withUnits(*startSodium_, "mmol/l"));
  if (sodiumNow_) add("sodium now", withUnits(*sodiumNow_, "mmol/l"));
  if (hours_) add("hours since the start value", withUnits(*hours_, "h"));
  if (check_) {
    add("rise", withUnits(check_->rise, "mmol/l"));
    add("limit", withUnits(check_->limit, "mmol/l"));
    add("ceiling", withUnits(check_->ceiling, "mmol/l"));
  }
  if (severeSymptomsStill_) add("severe symptoms still present", yesNo(*severeSymptomsStill_));
  if (diagnosis_) add("diagnosis", diagnosisText(*diagnosis_));

  add("conclusion", conclusionText());
  facts.push_back(PassRecord::screensShown());
  return facts;
}

}  // namespace lytes
