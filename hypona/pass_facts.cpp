// The facts of a hypona pass for the record: what was entered and answered,
// and the figures each screen showed, taken as the pass stored them when it
// showed them (numbers written as the screens write them), then the
// diagnosis, the conclusion and the screens shown; and the line that sums
// them up. The pass record has them from the conclusion on, as they stand
// after each later step.
#include "pass_facts.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "number_form.h"
#include "numbers.h"
#include "pass_record.h"

namespace lytes {

namespace {
using Diagnosis = SodiumPass::Diagnosis;
using Conclusion = SodiumPass::Conclusion;
using Risk = SodiumPass::Risk;
using Volume = SodiumPass::Volume;

std::string yesNo(bool answer) { return answer ? "yes" : "no"; }

std::string withUnits(double value, std::string_view units) {
  return numberText(value, sentenceForm) + " " + std::string(units);
}

std::string diagnosisText(Diagnosis diagnosis) {
  switch (diagnosis) {
    case Diagnosis::siad:
      return "SIAD";
    case Diagnosis::renalSaltLoss:
      return "renal salt loss";
    case Diagnosis::lowEffectiveVolume:
      return "low effective volume";
    case Diagnosis::edematousState:
      return "edematous state";
    case Diagnosis::diureticsOrKidneyDisease:
      return "diuretics or kidney disease";
    case Diagnosis::diluteUrine:
      return "dilute urine (water intake beyond excretion)";
    case Diagnosis::causeNotYetKnown:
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

std::string riskText(Risk risk) {
  switch (risk) {
    case Risk::highBySodium:
      return "high (sodium 105 or less)";
    case Risk::high:
      return "high";
    case Risk::usual:
      return "usual";
  }
  return "";
}

std::string volumeText(Volume volume) {
  switch (volume) {
    case Volume::reduced:
      return "reduced";
    case Volume::normal:
      return "normal";
    case Volume::expanded:
      return "expanded";
  }
  return "";
}

const char* const symptomClassTexts[] = {"", "1 (none or mild)", "2 (moderately severe)", "3 (severe)"};

/// The conclusion in the record's words.
std::string conclusionText(const SodiumPass& pass) {
  switch (*pass.conclusion) {
    case Conclusion::normalRange:
      return "The serum sodium is within the normal range (135 to 145 mmol/l).";
    case Conclusion::explainedByGlucose:
      return "low sodium explained by high glucose";
    case Conclusion::hyperglycemicCrisis:
      return "hyperglycemic crisis, DKA/HHS protocol";
    case Conclusion::notHypotonic:
      return "not hypotonic, no hypertonic saline";
    case Conclusion::hyponatremia:
      return "hypotonic hyponatremia, " + diagnosisText(*pass.diagnosis);
    case Conclusion::hypernatremia:
      return std::string("hypernatremia, ") + (*pass.acuteDuration ? "acute" : "chronic");
    case Conclusion::correctionChecked:
      return verdictText(pass.check->verdict);
  }
  return "";
}

class Facts {
 public:
  void add(std::string name, std::string value) { facts_.push_back({std::move(name), std::move(value)}); }
  /// A question's answer, where it was asked.
  void addAnswer(std::string name, const std::optional<bool>& answer) {
    if (answer) add(std::move(name), yesNo(*answer));
  }
  /// A value with its units, where it was entered or shown.
  void addValue(std::string name, const std::optional<double>& value, std::string_view units) {
    if (value) add(std::move(name), withUnits(*value, units));
  }
  RecordFacts taken() { return std::move(facts_); }

 private:
  RecordFacts facts_;
};

/// The sodium and the glucose, the tonicity, the symptoms and the risk.
void addAssessment(Facts& facts, const SodiumPass& pass) {
  facts.addValue("serum sodium", pass.serumSodium, "mmol/l");
  if (pass.glucose) {
    const bool mgPerDl = pass.glucose->unit == sodium::GlucoseUnit::mgPerDl;
    facts.add("glucose", withUnits(pass.glucose->typed, mgPerDl ? "mg/dl" : "mmol/l"));
    if (!mgPerDl) facts.add("glucose in mg/dl", withUnits(pass.glucose->inOtherUnit, "mg/dl"));
    if (pass.glucoseUnitConfirmed) facts.add("glucose unit confirmed", "yes");
  }
  facts.addValue("sodium, glucose-corrected", pass.correctedSodium, "mmol/l");
  if (pass.serumOsmolality)
    facts.add("serum osmolality", withUnits(*pass.serumOsmolality, "mOsm/kg"));
  else if (pass.osmolalityAsked)
    facts.add("serum osmolality", "not measured");
  facts.addAnswer("non-hypotonic cause", pass.nonHypotonicCause);
  facts.addAnswer("severe symptoms now", pass.severeSymptomsNow);
  facts.addAnswer("effective osmolality below 275", pass.effectiveOsmolalityBelow275);
  if (pass.symptomClass) facts.add("symptom class", symptomClassTexts[*pass.symptomClass]);
  facts.addAnswer("symptoms put down to the low sodium", pass.symptomsPutDownToSodium);
  if (pass.risk) facts.add("risk of osmotic demyelination", riskText(*pass.risk));
}

/// The first day's limit as the risk question left it, and the first
/// treatment's figures as its screen showed them.
void addFirstTreatment(Facts& facts, const SodiumPass& pass) {
  facts.addValue("limit in the first 24 h", pass.firstDayLimit, "mmol/l");
  if (pass.emergencyTreatment) {
    facts.add("first-hour target", withUnits(pass.emergencyTreatment->target, "mmol/l"));
    facts.add("3% stop at the latest", withUnits(pass.emergencyTreatment->stop, "mmol/l"));
  }
  if (pass.moderatelySevereTreatment) facts.add("24-h aim", withUnits(pass.moderatelySevereTreatment->aim, "mmol/l"));
}

/// The duration, the urine, the volume and the answers that follow them.
void addCause(Facts& facts, const SodiumPass& pass) {
  if (pass.acuteDuration)
    facts.add("duration", *pass.acuteDuration ? "under 48 h (documented)" : "48 h or more, or unknown");
  facts.addAnswer("fall of more than 10 mmol/l", pass.fallOfMoreThan10);
  facts.addAnswer("urine results available", pass.urineResults);
  facts.addValue("urine osmolality", pass.urineOsmolality, "mOsm/kg");
  facts.addValue("urine sodium", pass.urineSodium, "mmol/l");
  facts.addAnswer("diuretic or kidney disease", pass.diureticOrKidneyDisease);
  if (pass.volume) facts.add("extracellular volume", volumeText(*pass.volume));
  // A yes changes the limit of the screens that follow, not of those shown.
  if (pass.raisedFirstDayLimit) {
    facts.add("risk raised to high", "cirrhosis, alcohol or malnutrition");
    facts.add("new limit in the first 24 h", withUnits(*pass.raisedFirstDayLimit, "mmol/l"));
  } else if (pass.riskOfTheCause) {
    facts.add("cirrhosis, alcohol use disorder or malnutrition", "no");
  }
  facts.addAnswer("circulation compromised", pass.circulationCompromised);
}

/// The patient, and the numbers screens' figures for this patient.
void addEstimates(Facts& facts, const SodiumPass& pass) {
  if (pass.patient) {
    facts.add("weight", withUnits(pass.patient->weight, "kg"));
    facts.add("sex", pass.patient->sex == sodium::Sex::man ? "man" : "woman");
    facts.add("age", withUnits(pass.patient->age, "years"));
    facts.add("total body water", withUnits(pass.patient->shownBodyWater(), "l"));
  }
  if (const auto& limits = pass.correctionLimits) {
    facts.add("ceiling at 24 h", withUnits(limits->ceilingAt24h, "mmol/l"));
    facts.add("ceiling at 48 h", withUnits(limits->ceilingAt48h, "mmol/l"));
    if (limits->bolus && limits->bolus->weightBasedMillilitres)
      facts.add("one 2 ml/kg bolus of 3%", withUnits(*limits->bolus->weightBasedMillilitres, "ml") + ", " +
                                               sodium::signedText(limits->bolus->rise) + " mmol/l");
    else if (limits->bolus)
      facts.add("one 150 ml bolus of 3%", sodium::signedText(limits->bolus->rise) + " mmol/l");
    if (limits->waitBetweenBoluses) facts.add("after one bolus", "wait for the 20-minute sodium before the next");
  }
  if (pass.relowering) {
    facts.add("5% glucose for re-lowering", withUnits(pass.relowering->millilitres, "ml"));
    facts.add("fall by formula", withUnits(-pass.relowering->fall, "mmol/l"));
  }
  if (const auto& deficit = pass.waterDeficit) {
    facts.add("free water deficit", withUnits(deficit->deficit, "l"));
    facts.add("1 l of 5% glucose", withUnits(deficit->glucose5PerLitre, "mmol/l"));
    facts.add("1 l of 0.45% saline", withUnits(deficit->halfSalinePerLitre, "mmol/l"));
    facts.addValue("floor at 24 h", deficit->floorAt24h, "mmol/l");
    facts.addValue("5% glucose for that fall", deficit->glucoseVolumeToFloor, "ml");
  }
}

/// The values of a correction check and its result.
void addCheck(Facts& facts, const SodiumPass& pass) {
  facts.addAnswer("within the first 24 h", pass.firstDay);
  facts.addValue("sodium at the start", pass.startSodium, "mmol/l");
  facts.addValue("sodium now", pass.sodiumNow, "mmol/l");
  facts.addValue("hours since the start value", pass.hours, "h");
  if (pass.check) {
    facts.add("rise", withUnits(pass.check->rise, "mmol/l"));
    facts.add("limit", withUnits(pass.check->limit, "mmol/l"));
    facts.add("ceiling", withUnits(pass.check->ceiling, "mmol/l"));
  }
  facts.addAnswer("severe symptoms still present", pass.severeSymptomsStill);
  // The advice rows as one line, joined by one blank.
  std::string advice;
  for (const std::string& row : pass.warningAdvice) advice += (advice.empty() ? "" : " ") + row;
  if (!advice.empty()) facts.add("advice", advice);
}
}  // namespace

PassSummary passSummary(const SodiumPass& pass) {
  std::string values;
  if (pass.correctionCheck && pass.startSodium && pass.sodiumNow) {
    values = "Na " + numberText(*pass.startSodium, sentenceForm) + " to " + numberText(*pass.sodiumNow, sentenceForm) +
             " mmol/l";
    if (pass.hours) values += " in " + withUnits(*pass.hours, "h");
  } else if (pass.serumSodium) {
    values = "Na " + withUnits(*pass.serumSodium, "mmol/l");
    if (pass.correctedSodium) values += ", corrected " + numberText(*pass.correctedSodium, sentenceForm);
  }
  // The sodium says it is low or high: the finding is what was found of it.
  std::string finding = conclusionText(pass);
  if (pass.conclusion == Conclusion::normalRange) finding = "within the normal range";
  if (pass.conclusion == Conclusion::hyponatremia) finding = diagnosisText(*pass.diagnosis);
  std::string tail;
  if (pass.symptomClass) tail += "; symptom class " + std::to_string(*pass.symptomClass);
  // The limit the pass ends with: raised, if a later answer raised the risk.
  if (pass.firstDayLimit) tail += "; 24-h limit " + withUnits(pass.limitNow(), "mmol/l");
  if (pass.waterDeficit) tail += "; free water deficit " + withUnits(pass.waterDeficit->deficit, "l");
  if (pass.check) tail += "; limit " + withUnits(pass.check->limit, "mmol/l");
  return {values.empty() ? "" : values + "; ", finding, tail};
}

RecordFacts passFacts(const SodiumPass& pass) {
  Facts facts;
  facts.add("path", pass.correctionCheck ? "correction check" : "new assessment");
  addAssessment(facts, pass);
  addFirstTreatment(facts, pass);
  addCause(facts, pass);
  addEstimates(facts, pass);
  addCheck(facts, pass);
  if (pass.diagnosis) facts.add("diagnosis", diagnosisText(*pass.diagnosis));
  facts.add("conclusion", conclusionText(pass));
  RecordFacts taken = facts.taken();
  taken.push_back(PassRecord::screensShown());
  return taken;
}

}  // namespace lytes
