#pragma once
// acidbase: one blood gas of an adult read to its cause. A pass checks that
// pH, pCO2 and HCO3 fit together, names the primary disorder and judges its
// compensation, computes the anion gap, follows a raised gap (delta ratio,
// lactate, ketones, the osmolar gap, a toxic alcohol), a normal-gap acidosis
// (ketones, then the urine) or a metabolic alkalosis (the urine chloride),
// shows the respiratory and bicarbonate screens that apply, and ends at a
// summary with its safety lines. It repeats its pass until the user leaves:
// for the menu "orla", or, with a potassium outside 3.5 to 5.0, for "hypok"
// or "hyperk" by one key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acidbase_items.h"
#include "anion_gap.h"
#include "compensation.h"
#include "console.h"
#include "delta_ratio.h"
#include "henderson.h"
#include "ketoacidosis.h"
#include "osmolar_gap.h"
#include "pass_record.h"
#include "primary_disorder.h"
#include "urine_gaps.h"

namespace lytes {

class AcidBase {
 public:
  static constexpr std::string_view programName = "acidbase";

  explicit AcidBase(Console& console);

  /// Passes, each from the introduction to its closing prompt, until one
  /// ends by starting another program. Never returns.
  [[noreturn]] void run();

  /// The values of one pass, made fresh for each: each is set when entered,
  /// answered or found; unset, it was not asked.
  struct Pass {
    acidbase::Sample sample = acidbase::Sample::arterial;
    // The gas.
    double pH = 0;
    double pco2 = 0;  // as typed, in pco2Unit
    acidbase::Pco2Unit pco2Unit = acidbase::Pco2Unit::mmHg;
    double bicarbonate = 0;
    acidbase::HendersonCheck check{};
    bool severeScreenShown = false;
    // The primary disorder and its compensation.
    acidbase::Classification classification{};
    std::optional<acidbase::Duration> duration;
    std::optional<acidbase::ExpectedBand> band;
    std::optional<acidbase::BandVerdict> verdict;  // arterial only
    acidbase::SecondDisorder second = acidbase::SecondDisorder::none;
    // The electrolytes and the anion gap.
    bool electrolytes = false;
    double sodium = 0;
    double chloride = 0;
    double potassium = 0;
    std::optional<double> albumin;  // as typed, in albuminUnit
    acidbase::AlbuminUnit albuminUnit = acidbase::AlbuminUnit::gPerL;
    double anionGap = 0;
    double anionGapWithPotassium = 0;
    double correctedGap = 0;
    // Beside a raised gap.
    std::optional<double> deltaRatio;
    bool extraNormalGap = false;  // `extraNAG`
    bool deltaAlkalosis = false;  // `deltaAlk`
    std::optional<double> lactate;
    acidbase::KetoneResult ketones{};
    bool ketonesAsked = false;
    std::optional<double> glucose;  // as typed, in glucoseUnit
    acidbase::GlucoseUnit glucoseUnit = acidbase::GlucoseUnit::mgPerDl;
    std::optional<double> osmolality;
    std::optional<double> urea;  // as typed, in ureaUnit
    acidbase::UreaUnit ureaUnit = acidbase::UreaUnit::ureaMmolPerL;
    std::optional<double> ethanol;  // as typed; none for "not measured or none"
    acidbase::EthanolUnit ethanolUnit = acidbase::EthanolUnit::none;
    std::optional<double> calculatedOsmolality;
    std::optional<double> osmolarGap;
    std::optional<bool> knownDiabetes;
    acidbase::Ketoacidosis ketoacidosis = acidbase::Ketoacidosis::none;
    std::optional<bool> toxicAlcoholSuspected;  // the answer, when asked
    // The normal-gap urine.
    std::optional<double> urineSodium;
    std::optional<double> urinePotassium;
    std::optional<double> urineChloride;
    std::optional<double> urinePh;
    std::optional<double> urineOsmolality;
    std::optional<double> urineUrea;  // as typed, in urineUreaUnit
    acidbase::UrineUreaUnit urineUreaUnit = acidbase::UrineUreaUnit::mmolPerL;
    std::optional<bool> urineGlucose;
    std::optional<double> urineAnionGap;
    std::optional<double> urineOsmolalGap;
    // The metabolic alkalosis.
    std::optional<double> alkalosisUrineChloride;
    std::optional<bool> bloodPressureHigh;
    // Shown on the summary.
    bool summaryShown = false;
  };

 private:
  /// What the closing prompt asks for.
  enum class Closing { again, handOver };

  // The pass and its prompts (acidbase.cpp).
  /// One pass from the introduction to its closing prompt.
  Closing runPass();
  /// The continue prompt on row 22: "M" leaves for the menu; every other key goes on.
  void askContinueOrMenu();
  /// A screen text file and its continue prompt.
  void showScreenAndContinue(std::string_view name);
  /// The one way to the menu: the pass's block first, if it has concluded.
  [[noreturn]] void startMenu();
  /// A question on a row from column 1, the row blanked first: true for "Y".
  bool askYesNo(int row, std::string_view question);
  /// A choice of the keys offered, on a row blanked first; returned in upper case.
  char askChoiceOf(int row, std::string_view prompt, std::string_view keys);
  void setTitle(std::string_view title) { console_.setModuleTitle(std::string(title)); }
  /// A cleared screen with its title bar.
  void startScreen(std::string_view title);
  void printAt(int row, std::string_view text);
  /// An order or an alarm at column 1 of a row.
  void printMarkedAt(int row, std::string_view text);
  /// Blanks whole rows.
  void blankRows(int first, int last);

  // Typed values (value_entry.cpp).
  /// Asks for the item until a value within its range is typed; the reasons
  /// for a refusal stand on rows 21 and 22 until then. Nothing when a 0 at
  /// an item with a unit choice asks for that choice again.
  std::optional<double> enterValue(acidbase::Item item);
  /// As enterValue, followed by the item's unit question, if any: nothing
  /// for a 0 or a "N" there, which both go back to the unit choice.
  std::optional<double> enterValueWithUnit(acidbase::Item item);
  void showValueLine(acidbase::Item item, double value, std::string_view afterUnit = {});

  // The gas and the primary disorder (gas.cpp).
  void enterGas();
  /// The pCO2 with its unit choice and checks.
  void enterPco2();
  /// The Henderson check: true when the values are taken (they fit, or the
  /// user says a poor fit is right); false when they are to be typed again.
  bool checkHenderson();
  void showGasValueLines();
  std::string checkLine() const;
  std::string fitLine() const;
  void showSevereScreen();
  void askDuration();
  void classifyPrimary();
  std::string primaryLine() const;

  // The anion gap and its paths (anion_gap_steps.cpp).
  void assessAnionGap();
  void assessGapAcid();
  void showDeltaScreen();
  /// The blood ketone, or the urine strip, and the glucose: the ketone block
  /// of both acidosis paths.
  void askKetones();
  void askDiabetes();
  void enterGlucose();
  void enterOsmolality();
  /// The row 11 ketone line and the row 15 ketoacidosis line.
  void showKetoneLines();
  void showToxicAlcoholScreen();
  void showDkaScreen();
  void assessNormalGap();
  void enterUrine();
  void showUrineLines();
  void assessAlkalosis();

  // The summary (summary.cpp).
  Closing showSummary();
  std::vector<std::string> disorders() const;
  struct SafetyLine {
    std::string text;
    bool marked;  // an emergency, or an order for this patient
  };
  std::vector<SafetyLine> safetyLines() const;
  std::optional<std::string> potassiumLine() const;
  /// The program the summary hands over to, if the potassium calls for one.
  std::optional<std::string_view> handOverProgram() const;
  std::string handOverContext() const;
  std::string sampleLine() const;

  // The record (pass_facts.cpp).
  /// The facts of the pass as they stand, from its primary disorder screen on.
  void updateRecord();
  RecordFacts passFacts() const;
  PassSummary passSummary() const;

  // The kinds of disorder the pass has found so far.
  bool metabolicAcidosis() const;
  bool metabolicAlkalosis() const;
  bool respiratoryAcidosis() const;
  bool respiratoryAlkalosis() const;
  bool raisedGap() const;
  bool ketoacidosisLevel() const;
  bool diabeticKetoacidosis() const { return p_.ketoacidosis == acidbase::Ketoacidosis::diabetic; }
  bool possibleDiabeticKetoacidosis() const { return p_.ketoacidosis == acidbase::Ketoacidosis::possibleDiabetic; }
  bool toxicByGap() const;
  bool toxicAlcohol() const { return toxicByGap() || p_.toxicAlcoholSuspected == true; }
  bool hyperosmolar() const;
  bool bicarbonateShown() const;
  double pco2MmHg() const { return acidbase::pco2MmHg(p_.pco2, p_.pco2Unit); }
  std::string pco2UnitText() const;

  Console& console_;
  PassRecord pass_;
  Pass p_;
  bool concluded_ = false;
};

}  // namespace lytes
