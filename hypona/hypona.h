#pragma once
// hypona: disorders of the serum sodium. One run is one pass: a new
// assessment (the glucose, the tonicity, the symptoms, the risk of osmotic
// demyelination, the emergency treatment, the cause from the urine, the
// correction limits and the re-lowering plan; or a high sodium and its water
// deficit), or the check of a correction under way. It always ends by
// starting another program by name: the menu "orla", or "hypona" itself to
// begin afresh.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "correction_check.h"
#include "correction_limits.h"
#include "glucose.h"
#include "pass_record.h"
#include "value_items.h"

namespace lytes {

class Hyponatremia {
 public:
  static constexpr std::string_view programName = "hypona";

  explicit Hyponatremia(Console& console);

  /// One pass, from the introduction to its closing prompt. Never returns:
  /// it ends by starting the menu, or this program afresh.
  [[noreturn]] void run();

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

 private:
  /// How a pass ends: the final prompt on row 23, or (for a sodium within
  /// the normal range) the short one on row 20.
  enum class Closing { finalPrompt, shortPrompt };
  /// Whether a question drops the keys typed before it was shown: those
  /// that bear on safety do, so that a key meant for an earlier screen
  /// cannot answer them.
  enum class TypedAhead { kept, dropped };

  // The pass, its prompts and the value screen (hypona.cpp).
  Closing assessSodium();
  [[noreturn]] void close(Closing closing);
  /// The continue prompt on row 22: "M" leaves for the menu; every other
  /// key goes on.
  void askContinueOrMenu();
  /// The one way to the menu: the pass's block first, if it has concluded.
  [[noreturn]] void startMenu();
  /// A Y/N question at a row from column 1: true for "Y". Other keys ring
  /// the bell and the question is asked again.
  bool askYesNo(int row, std::string_view question, TypedAhead typedAhead = TypedAhead::kept);
  /// A choice of the keys offered, from column 1 of a row; returned in upper case.
  char askChoiceOf(int row, std::string_view prompt, std::string_view keys, TypedAhead typedAhead = TypedAhead::kept);
  /// A cleared screen with the title bar, the value lines of the pass and
  /// its findings.
  void showValueScreen();
  void setTitle(std::string_view title) { console_.setModuleTitle(std::string(title)); }
  void addFinding(std::string finding) { findings_.push_back(std::move(finding)); }
  void showScreen(std::string_view name) { console_.showScreenFile(name); }
  /// Prints a line at column 1 of a row.
  void printAt(int row, std::string_view text);
  /// Prints a marked line (an order or an alarm) at column 1 of a row.
  void printMarkedAt(int row, std::string_view text);
  /// A heading in inverse colours at column 1 of a row.
  void printHeading(int row, std::string_view heading);

  // Typed values (value_entry.cpp).
  /// Asks for a value until one within the item's range is typed; the
  /// reasons for a refusal stand on rows 21 and 22 until then.
  double enterValue(sodium::Item item);
  /// As enterValue, but 0 gives nothing: the glucose unit is chosen again.
  std::optional<double> enterGlucoseValue(sodium::Item item);
  TypedNumber readEntry(sodium::Item item);
  void refuse(const RefusalLines& reasons);
  /// The value line of a typed value at its row.
  void showValueLine(sodium::Item item, double value);
  /// The serum sodium and the glucose with its unit checks; the
  /// glucose-corrected sodium follows.
  void enterSodiumAndGlucose();
  bool enterGlucose();
  double enterSerumOsmolality();

  // The short endings (short_endings.cpp).
  void showNormalRange();
  void showHyperglycemicCrisis();
  void showExplainedByGlucose();
  void showNotHypotonic(bool osmolalityMeasured);
  /// Row 3 of the crisis and glucose endings.
  std::string measuredAndCorrectedLine() const;

  // A low sodium (hyponatremia.cpp).
  void assessHyponatremia();
  /// The osmolality, measured or not: true when the low sodium is taken as
  /// hypotonic, false when the pass ends at the not-hypotonic ending.
  bool establishTonicity();
  void assessSymptoms();
  /// The risk of osmotic demyelination and the first-day limit that follows.
  void assessDemyelinationRisk(double sodium);
  void showEmergencyTreatment();
  void showModeratelySevereTreatment();
  void askDuration();
  bool threePercentIndicated() const;
  /// The glucose line under the emergency treatment and the numbers.
  void showGlucoseLine(int row);

  // The cause from the urine (cause.cpp): the diagnosis screens shown.
  void findCause();
  /// After an edematous, diuretic or dilute-urine cause at usual risk, the
  /// question of cirrhosis, alcohol or malnutrition on the diagnosis
  /// screen's last row, in place of its continue prompt: true if asked.
  bool askRiskOfTheCause();
  Volume askVolume();
  void reach(Diagnosis diagnosis, std::string_view screen);

  // Limits, estimates and the re-lowering plan (limits_screen.cpp).
  /// The weight, sex and age under a title.
  void enterPatient(std::string_view title);
  double totalBodyWater() const;
  /// Below 50 kg a bolus of 3% is 2 ml/kg; its rise by the formula.
  bool weightBasedBolus() const;
  double weightBasedBolusRise() const;
  /// Two boluses by the formula would pass the first-day limit.
  bool waitBetweenBoluses() const;
  std::string bodyWaterLine() const;
  void showCorrectionLimits();
  /// Rows 17-20: re-checks, and where to stop, for a 24-h ceiling.
  void showSafety(double ceiling);
  /// The re-lowering screen with its figures from the sodium `from`, aimed
  /// back at `ceiling`.
  void showRelowering(double from, double ceiling);

  // A high sodium (hypernatremia.cpp).
  void assessHypernatremia();
  void showWaterDeficit();

  // A correction under way (correction_check.cpp).
  Closing checkCorrection();
  void enterCheckValues();
  void showCheckResult();
  /// Rows 8 and 9 of a warning: with severe symptoms still there in the
  /// first 24 h, the emergency regimen goes on to its stop.
  void showWarningAdvice();

  // The record (pass_facts.cpp).
  /// The pass has shown its conclusion: its facts go to the pass record.
  void conclude(Conclusion conclusion);
  /// An answer after the conclusion takes the pass another way.
  void withdrawConclusion();
  /// A concluded pass has shown more: its facts as they stand now.
  void updateRecord();
  /// The facts of the pass, in one order for every path.
  RecordFacts passFacts() const;
  /// Its summary: the sodium (or its rise, on a correction check), the
  /// diagnosis or conclusion, the symptom class and the limit, or the free
  /// water deficit of a high sodium.
  PassSummary passSummary() const;
  /// The conclusion in the record's words.
  std::string conclusionText() const;

  Console& console_;
  PassRecord pass_;

  // The pass. Each value is set when entered or answered; unset, it was not asked.
  bool correctionCheck_ = false;
  std::optional<double> sodium_;   // the measured serum sodium
  std::optional<double> glucose_;  // as typed, in glucoseUnit_
  sodium::GlucoseUnit glucoseUnit_ = sodium::GlucoseUnit::mgPerDl;
  bool glucoseUnitConfirmed_ = false;
  std::optional<double> correctedSodium_;
  std::optional<double> serumOsmolality_;
  bool osmolalityAsked_ = false;
  std::optional<bool> nonHypotonicCause_;
  std::optional<bool> severeSymptomsNow_;
  std::optional<bool> effectiveOsmolalityBelow275_;
  std::optional<int> symptomClass_;
  std::optional<bool> symptomsPutDownToSodium_;
  std::optional<Risk> risk_;
  // Cirrhosis, alcohol use disorder or malnutrition, asked at usual risk
  // after a cause that often comes with them: yes raises the risk.
  std::optional<bool> riskOfTheCause_;
  std::optional<bool> acuteDuration_;
  std::optional<bool> fallOfMoreThan10_;
  std::optional<bool> urineResults_;
  std::optional<double> urineOsmolality_;
  std::optional<double> urineSodium_;
  std::optional<bool> diureticOrKidneyDisease_;
  std::optional<Volume> volume_;
  std::optional<bool> circulationCompromised_;
  std::optional<double> weight_;
  std::optional<sodium::Sex> sex_;
  std::optional<double> age_;
  std::optional<Diagnosis> diagnosis_;
  // The correction check.
  std::optional<bool> firstDay_;
  std::optional<double> startSodium_;
  std::optional<double> sodiumNow_;
  std::optional<double> hours_;
  std::optional<sodium::CheckResult> check_;
  std::optional<bool> severeSymptomsStill_;
  // What the screens have shown.
  std::vector<std::string> findings_;
  std::optional<Conclusion> conclusion_;
  bool numbersShown_ = false;
  bool reloweringShown_ = false;

  /// The sodium every class, limit and estimate is counted from.
  double sodium() const { return sodium_.value_or(0); }
  double sodiumUsed() const { return sodium::sodiumUsed(sodium(), correctedSodium_); }
  /// The first-day limit from here on: high once the cause raised the risk.
  double firstDayLimit() const { return sodium::firstDayLimit(highRisk()); }
  bool highRisk() const { return risk_ != Risk::usual || riskOfTheCause_ == true; }
  /// The limit as the risk question left it: the emergency figures used it.
  double answeredFirstDayLimit() const { return sodium::firstDayLimit(risk_ != Risk::usual); }
  bool glucoseAboveCorrection() const { return correctedSodium_.has_value(); }
};

}  // namespace lytes
