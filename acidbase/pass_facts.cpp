// The facts of an acidbase pass for the record: what was entered, answered
// and computed, numbers as the screens show them, the disorders, the safety
// lines, the hand-over and the screens shown; and the line that sums them
// up. The pass is concluded once its primary disorder screen is shown; from
// then on the pass record holds its facts as they stand after each step.
#include <string>

#include "acidbase.h"
#include "acidbase_numbers.h"
#include "record.h"

namespace lytes {

namespace ab = acidbase;

namespace {
std::string text(double x) { return ab::shownText(x); }
std::string yesNo(bool answer) { return answer ? "yes" : "no"; }
std::string withUnits(double value, std::string_view units) { return text(value) + " " + std::string(units); }

std::string joined(const std::vector<std::string>& items) {
  std::string all;
  for (const std::string& item : items) all += (all.empty() ? "" : "; ") + item;
  return all;
}

// A disorder of the summary list without its final point.
std::string withoutPoint(std::string line) {
  if (!line.empty() && line.back() == '.') line.pop_back();
  return line;
}

std::string verdictText(ab::BandVerdict verdict) {
  switch (verdict) {
    case ab::BandVerdict::within:
      return "within";
    case ab::BandVerdict::below:
      return "below";
    case ab::BandVerdict::above:
      return "above";
  }
  return "";
}
}  // namespace

void AcidBase::updateRecord() {
  if (concluded_) pass_.conclude(passFacts(), passSummary());
}

RecordFacts AcidBase::passFacts() const {
  RecordFacts facts;
  const auto add = [&facts](std::string name, std::string value) { facts.push_back({std::move(name), std::move(value)}); };
  const bool arterial = p_.sample == ab::Sample::arterial;
  add("sample", arterial ? "arterial" : "venous");
  add("pH", ab::pHText(p_.pH));
  add("pCO2", withUnits(p_.pco2, pco2UnitText()));
  add("bicarbonate", withUnits(p_.bicarbonate, "mmol/l"));
  add("Henderson check", std::string(p_.check.fit == ab::HendersonFit::fits ? "fits" : "fits poorly, accepted") +
                             "; pH by formula " + ab::twoDecimalsText(p_.check.computedPh));
  if (p_.duration)
    add("duration", *p_.duration == ab::Duration::acute     ? "acute"
                    : *p_.duration == ab::Duration::chronic ? "chronic"
                                                            : "not known");
  switch (p_.classification.primary) {
    case ab::Primary::venousRespiratoryAcidosis:
      add("primary disorder", "respiratory acidosis? (venous)");
      break;
    case ab::Primary::venousRespiratoryAlkalosis:
      add("primary disorder", "respiratory alkalosis? (venous)");
      break;
    case ab::Primary::none:
      add("primary disorder", "none");
      break;
    default: {
      const std::string line = primaryLine();
      const std::string lead = "Primary: ";
      add("primary disorder", withoutPoint(line.substr(lead.size())));
    }
  }
  if (p_.band) {
    const bool metabolic = p_.classification.primary == ab::Primary::metabolicAcidosis ||
                           p_.classification.primary == ab::Primary::metabolicAlkalosis;
    const std::string unit = metabolic ? pco2UnitText() : "mmol/l";
    add("expected compensation", text(p_.band->lowest) + " to " + text(p_.band->highest) + " " + unit + "; " +
                                     (p_.verdict ? verdictText(*p_.verdict) : "not judged (venous)"));
  }
  if (p_.electrolytes) {
    add("serum sodium", withUnits(p_.sodium, "mmol/l"));
    add("serum chloride", withUnits(p_.chloride, "mmol/l"));
    add("serum potassium", withUnits(p_.potassium, "mmol/l"));
    if (p_.albumin) add("albumin", withUnits(*p_.albumin, p_.albuminUnit == ab::AlbuminUnit::gPerL ? "g/l" : "g/dl"));
    add("anion gap", withUnits(p_.anionGap, "mmol/l"));
    add("anion gap with potassium", withUnits(p_.anionGapWithPotassium, "mmol/l"));
    if (p_.albumin) add("anion gap albumin-corrected", withUnits(p_.correctedGap, "mmol/l"));
  }
  if (p_.deltaRatio) add("delta ratio", text(*p_.deltaRatio));
  if (p_.lactate) add("lactate", withUnits(*p_.lactate, "mmol/l"));
  if (p_.ketones.blood) add("ketones", withUnits(*p_.ketones.blood, "mmol/l"));
  if (p_.glucose) add("glucose", withUnits(*p_.glucose, p_.glucoseUnit == ab::GlucoseUnit::mgPerDl ? "mg/dl" : "mmol/l"));
  if (p_.ketones.strip)
    add("urine ketone strip", *p_.ketones.strip == ab::UrineKetones::twoPlusOrMore  ? "2+ or more"
                              : *p_.ketones.strip == ab::UrineKetones::underTwoPlus ? "under 2+"
                                                                                    : "not done");
  if (p_.osmolality) {
    add("serum osmolality", withUnits(*p_.osmolality, "mOsm/kg"));
    add("urea", withUnits(*p_.urea, p_.ureaUnit == ab::UreaUnit::ureaMmolPerL ? "mmol/l"
                                    : p_.ureaUnit == ab::UreaUnit::bunMgPerDl ? "mg/dl (BUN)"
                                                                              : "mg/dl"));
    add("ethanol", p_.ethanol ? withUnits(*p_.ethanol, p_.ethanolUnit == ab::EthanolUnit::mmolPerL ? "mmol/l" : "mg/dl")
                              : "none or not measured");
    add("calculated osmolality", withUnits(*p_.calculatedOsmolality, "mOsm/kg"));
    add("osmolar gap", withUnits(*p_.osmolarGap, "mOsm/kg"));
  }
  if (p_.toxicAlcoholSuspected) add("toxic alcohol suspected", yesNo(*p_.toxicAlcoholSuspected));
  if (p_.knownDiabetes) add("known diabetes or SGLT2 drug", yesNo(*p_.knownDiabetes));
  if (p_.urineSodium) {
    add("urine sodium", withUnits(*p_.urineSodium, "mmol/l"));
    add("urine potassium", withUnits(*p_.urinePotassium, "mmol/l"));
    add("urine chloride", withUnits(*p_.urineChloride, "mmol/l"));
  }
  if (p_.urinePh) add("urine pH", text(*p_.urinePh));
  if (p_.urineOsmolality) {
    add("urine osmolality", withUnits(*p_.urineOsmolality, "mOsm/kg"));
    add("urine urea", withUnits(*p_.urineUrea, p_.urineUreaUnit == ab::UrineUreaUnit::mmolPerL
                                                   ? "mmol/l"
                                                   : "mg/dl (urea nitrogen)"));
  }
  if (p_.urineGlucose) add("urine glucose", yesNo(*p_.urineGlucose));
  if (p_.urineAnionGap) add("urine anion gap", withUnits(*p_.urineAnionGap, "mmol/l"));
  if (p_.urineOsmolalGap) add("urine osmolal gap", withUnits(*p_.urineOsmolalGap, "mOsm/kg"));
  if (p_.alkalosisUrineChloride) add("urine chloride", withUnits(*p_.alkalosisUrineChloride, "mmol/l"));
  if (p_.bloodPressureHigh) add("blood pressure high", yesNo(*p_.bloodPressureHigh));
  if (p_.summaryShown) {
    std::vector<std::string> disorderList;
    for (const std::string& disorder : disorders()) disorderList.push_back(withoutPoint(disorder));
    add("disorders", joined(disorderList));
    std::vector<std::string> safety;
    for (const SafetyLine& line : safetyLines()) safety.push_back(line.text);
    safety.pop_back();  // the last, the same on every pass
    if (!safety.empty()) add("safety", joined(safety));
    if (const auto program = handOverProgram()) {
      add("hand-over offered", std::string(*program));
      if (const std::string context = handOverContext(); !context.empty()) add("hand-over context", context);
    }
    add("conclusion", disorderList.front());
  }
  facts.push_back(PassRecord::screensShown());
  return facts;
}

PassSummary AcidBase::passSummary() const {
  PassSummary summary;
  summary.lead = "pH " + ab::pHText(p_.pH) + ", pCO2 " + text(p_.pco2) + " " + pco2UnitText() + ", HCO3 " +
                 text(p_.bicarbonate) + "; ";
  if (p_.summaryShown) {
    std::vector<std::string> disorderList;
    for (const std::string& disorder : disorders()) disorderList.push_back(withoutPoint(disorder));
    summary.finding = joined(disorderList);
  } else {
    const std::string line = primaryLine();
    summary.finding = line.starts_with("Primary: ") ? "primary " + withoutPoint(line.substr(9)) : withoutPoint(line);
  }
  std::vector<std::string> alarms;
  if (toxicByGap() || p_.toxicAlcoholSuspected == true) alarms.push_back("toxic alcohol suspected");
  if (diabeticKetoacidosis()) alarms.push_back("DKA");
  if (possibleDiabeticKetoacidosis()) alarms.push_back("possible DKA");
  if (handOverProgram()) alarms.push_back("K " + text(p_.potassium));
  if (!alarms.empty()) summary.tail = "; " + joined(alarms);
  return summary;
}

}  // namespace lytes
