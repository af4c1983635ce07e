#pragma once
// The values of one hypona pass, made fresh for each: what was entered and
// answered, and each figure a screen showed, stored when that screen shows
// it. Unset, a value was not asked or a screen not shown. The record's facts
// and summary are written from it alone (pass_facts.h), so the record says
// what the screens said.
#include <optional>
#include <string>
#include <vector>

#include "correction_check.h"
#include "correction_limits.h"
#include "glucose.h"
#include "number_form.h"

namespace lytes {

struct SodiumPass {
  /// Where a hyponatremia was traced to; the screen that says so.
  enum class Diagnosis {
    siad,
    renalSaltLoss,
    lowEffectiveVolume,
    edematousState,
    diureticsOrKidneyDisease,
    diluteUrine,
    causeNotYetKnown,
  };
  /// What a concluded pass concluded, as its record says it.
  enum class Conclusion {
    normalRange,
    explainedByGlucose,
    hyperglycemicCrisis,
    notHypotonic,
    hyponatremia,
    hypernatremia,
    correctionChecked,
  };
  enum class Risk { highBySodium, high, usual };
  enum class Volume { reduced, normal, expanded };

  /// The glucose as typed, and as its value line shows it in the other unit.
  struct Glucose {
    double typed;
    sodium::GlucoseUnit unit;
    double inOtherUnit;  // one decimal
    double mgPerDl;      // for every rule of the glucose
  };
  /// The weight, sex and age, and the total body water they give.
  struct Patient {
    double weight;
    sodium::Sex sex;
    double age;
    double totalBodyWater;  // litres, unrounded: the estimates use it
    double bodyWaterFraction;
    /// The total body water as its line shows it.
    double shownBodyWater() const { return sodium::round1(totalBodyWater); }
  };
  /// The first treatment of severe symptoms: the first-hour target and
  /// where 3% stops at the latest.
  struct EmergencyTreatment {
    double target;
    double stop;
  };
  /// The first treatment of moderately severe symptoms: the 24-h aim and
  /// the ceiling of its limit line.
  struct ModeratelySevereTreatment {
    double aim;
    double ceiling;
  };
  /// One bolus of 3% as the numbers screen estimates it: 2 ml/kg below
  /// 50 kg (its millilitres), else 150 ml.
  struct Bolus {
    std::optional<double> weightBasedMillilitres;
    double rise;
  };
  /// The numbers screen of a low sodium.
  struct CorrectionLimits {
    double ceilingAt24h;
    double ceilingAt48h;
    std::optional<Bolus> bolus;  // only where 3% is indicated
    bool waitBetweenBoluses;
  };
  /// The numbers screen of a high sodium.
  struct WaterDeficit {
    double deficit;
    double glucose5PerLitre;
    double halfSalinePerLitre;
    std::optional<double> floorAt24h;            // chronic or unknown duration only
    std::optional<double> glucoseVolumeToFloor;  // with the floor
  };

  bool correctionCheck = false;

  // A new assessment.
  std::optional<double> serumSodium;
  std::optional<Glucose> glucose;
  bool glucoseUnitConfirmed = false;
  std::optional<double> correctedSodium;
  std::optional<double> serumOsmolality;
  bool osmolalityAsked = false;
  std::optional<bool> nonHypotonicCause;
  std::optional<bool> severeSymptomsNow;
  std::optional<bool> effectiveOsmolalityBelow275;
  std::optional<int> symptomClass;
  std::optional<bool> symptomsPutDownToSodium;
  std::optional<Risk> risk;
  /// The first day's limit as the risk question left it: the first
  /// treatment's figures count from it.
  std::optional<double> firstDayLimit;
  // Cirrhosis, alcohol use disorder or malnutrition, asked at usual risk
  // after a cause that often comes with them: yes raises the risk, and the
  // limit from then on.
  std::optional<bool> riskOfTheCause;
  std::optional<double> raisedFirstDayLimit;
  std::optional<EmergencyTreatment> emergencyTreatment;
  std::optional<ModeratelySevereTreatment> moderatelySevereTreatment;
  std::optional<bool> acuteDuration;
  std::optional<bool> fallOfMoreThan10;
  std::optional<bool> urineResults;
  std::optional<double> urineOsmolality;
  std::optional<double> urineSodium;
  std::optional<bool> diureticOrKidneyDisease;
  std::optional<Volume> volume;
  std::optional<bool> circulationCompromised;
  std::optional<Diagnosis> diagnosis;
  std::optional<Patient> patient;
  std::optional<CorrectionLimits> correctionLimits;
  /// The re-lowering screen's plan.
  std::optional<sodium::Relowering> relowering;
  std::optional<WaterDeficit> waterDeficit;

  // The check of a correction under way.
  std::optional<bool> firstDay;
  std::optional<double> startSodium;
  std::optional<double> sodiumNow;
  std::optional<double> hours;
  std::optional<sodium::CheckResult> check;
  std::optional<bool> severeSymptomsStill;
  /// The rows of a warning's advice, as the check result showed them.
  std::vector<std::string> warningAdvice;

  // What the value screens list, and what the pass concluded.
  std::vector<std::string> findings;
  std::optional<Conclusion> conclusion;

  /// The measured serum sodium (0 before it is typed).
  double sodium() const { return serumSodium.value_or(0); }
  /// The sodium every class, limit and estimate is counted from.
  double sodiumUsed() const { return sodium::sodiumUsed(sodium(), correctedSodium); }
  bool glucoseAboveCorrection() const { return correctedSodium.has_value(); }
  /// The first day's limit from here on: raised once the cause raised the risk.
  double limitNow() const { return raisedFirstDayLimit.value_or(firstDayLimit.value_or(0)); }
  bool highRisk() const { return risk != Risk::usual || riskOfTheCause == true; }
  bool threePercentIndicated() const { return symptomClass == 2 || symptomClass == 3 || fallOfMoreThan10 == true; }
};

}  // namespace lytes
