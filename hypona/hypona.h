#pragma once
// hypona: disorders of the serum sodium. A pass is a new assessment (the
// glucose, the tonicity, the symptoms, the risk of osmotic demyelination, the
// emergency treatment, the cause from the urine, the correction limits and
// the re-lowering plan; or a high sodium and its water deficit), or the check
// of a correction under way. Its values are a SodiumPass made fresh for each
// pass; a run ends only by starting the menu.
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "pass_record.h"
#include "sodium_pass.h"
#include "value_items.h"

namespace lytes {

class Hyponatremia {
 public:
  static constexpr std::string_view programName = "hypona";

  explicit Hyponatremia(Console& console);

  /// Pass after pass, each from the introduction to its closing prompt.
  /// Never returns: it ends by starting the menu.
  [[noreturn]] void run();

  using Diagnosis = SodiumPass::Diagnosis;
  using Conclusion = SodiumPass::Conclusion;
  using Risk = SodiumPass::Risk;
  using Volume = SodiumPass::Volume;

 private:
  /// How a pass ends: the final prompt on row 23, or (for a sodium within
  /// the normal range) the short one on row 20.
  enum class Closing { finalPrompt, shortPrompt };
  /// Whether a question drops the keys typed before it was shown: those
  /// that bear on safety do, so that a key meant for an earlier screen
  /// cannot answer them.
  enum class TypedAhead { kept, dropped };

  // The pass, its prompts and the value screen (hypona.cpp).
  /// One pass, from the introduction to its closing prompt: returns for
  /// another pass.
  void runPass();
  Closing assessSodium();
  /// The closing prompt: returns when another pass is asked for.
  void close(Closing closing);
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
  void addFinding(std::string finding) { state_.findings.push_back(std::move(finding)); }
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
  /// The risk of osmotic demyelination, from the sodium given.
  Risk assessDemyelinationRisk(double sodium);
  void showEmergencyTreatment();
  void showModeratelySevereTreatment();
  void askDuration();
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
  std::string bodyWaterLine() const;
  /// The figures of the numbers screen of a low sodium, for this patient.
  SodiumPass::CorrectionLimits correctionLimits() const;
  void showCorrectionLimits();
  /// Rows 17-20: re-checks, and where to stop, for a 24-h ceiling.
  void showSafety(double ceiling);
  /// The re-lowering screen with its figures from the sodium `from`, aimed
  /// back at `aim`.
  void showRelowering(double from, double aim);

  // A high sodium (hypernatremia.cpp).
  void assessHypernatremia();
  /// The figures of the numbers screen of a high sodium, for this patient.
  SodiumPass::WaterDeficit waterDeficit() const;
  void showWaterDeficit();

  // A correction under way (check_path.cpp).
  Closing checkCorrection();
  void enterCheckValues();
  void showCheckResult();
  /// Rows 8 and 9 of a warning: with severe symptoms still there in the
  /// first 24 h, the emergency regimen goes on to its stop.
  void showWarningAdvice();

  // The record, written from the pass's values (pass_facts.h).
  /// The pass has shown its conclusion: its facts go to the pass record.
  void conclude(Conclusion conclusion);
  /// An answer after the conclusion takes the pass another way.
  void withdrawConclusion();
  /// A concluded pass has shown more: its facts as they stand now.
  void updateRecord();

  Console& console_;
  PassRecord pass_;

  // The values of the pass in progress, made fresh at its start.
  SodiumPass state_;
};

}  // namespace lytes
