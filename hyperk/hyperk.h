#pragma once
// hyperk: the differential diagnosis of a high serum potassium. A run is a
// series of passes: the measured potassium, then either the normal-range
// statement or the ECG, the emergency treatment first where it is due, the
// causes of pseudohyperkalemia and redistribution and the screens of true
// hyperkalemia. It ends only by starting the menu "orla".
//
// A pass returns when the user asks for a new one; leaving for the menu
// throws StartProgram and never returns. So run() repeats passes in a loop
// and the stack never grows.
#include <optional>
#include <string>
#include <string_view>

#include "cause_table.h"
#include "console.h"
#include "lab_items.h"
#include "pass_record.h"

namespace lytes {

/// Strictly above this (meq/l) a potassium is outside the normal range.
inline constexpr float upperNormalPotassium = 5;

/// From this measured potassium (meq/l) on, the rise is an emergency whatever
/// its cause; from the lower one it is moderate: the therapy screens follow
/// without the differential diagnosis, and a value put down to the sample is
/// checked at once (UK Kidney Association bands, 2023).
inline constexpr double emergencyPotassium = 6.5;
inline constexpr double moderatePotassium = 6.0;

/// The answer to the question of the 12-lead ECG.
enum class EcgFinding { notAsked, changes, noChanges, notDoneYet };

class Hyperkalemia {
 public:
  static constexpr std::string_view programName = "hyperk";

  explicit Hyperkalemia(Console& console);

  /// One pass after another until the user leaves for the menu.
  [[noreturn]] void run();

 private:
  /// One pass: its steps, and the closing prompt it ends at (hyperk.cpp).
  void runPass();
  /// The values of the pass made fresh, the title, the measured potassium.
  void startPass();
  /// The potassium is 5 or below: true when it is confirmed and then stated
  /// to be normal (or low); false when the user would rather retype it.
  bool confirmNormalPotassium();
  /// The potassium is 3.5 or below: the lower screen says it is low, a
  /// sentence a row.
  void stateHypokalemia();
  /// Above 5: the question of the 12-lead ECG under the typed potassium;
  /// its answer decides, with the potassium, whether this is an emergency.
  void askEcg();
  /// A potassium of 6.5 or more, or ECG changes at any potassium above 5.
  bool isEmergency() const;
  /// The emergency: the first therapy screen before anything else, the pass
  /// concluded there.
  void treatEmergencyFirst();
  /// After "no ECG yet": the line that asks for one, on the first screen
  /// shown after the question (its free bottom row), once.
  void showEcgReminder();
  /// The pseudohyperkalemia and redistribution screen: true when the user
  /// says one of its causes is present.
  bool askCausePresent();
  /// The prompt rows blanked whole, then the offer of the differential
  /// diagnosis: true when "Y" asks for it.
  bool offerDifferential();
  /// Without the differential diagnosis, the therapy screens still follow:
  /// from 6.0, with ECG changes, or for a shift (causes 5-9).
  bool therapyDueWithoutDifferential() const;
  /// The differential diagnosis, then the therapy screens not yet shown.
  void showTrueHyperkalemia();
  /// The therapy screens not yet shown, in their order, each once; a
  /// continue prompt after each but the last (the repeat prompt follows).
  void showTherapyScreensLeft();
  /// One of the two therapy screens, counted for the record.
  void showTherapyScreen(std::string_view name);
  /// The prompt rows blanked whole, then the repeat prompt. "M" starts the
  /// menu; any other key returns, for a new pass.
  void askRepeatOrMenu();
  /// The repeat prompt under the normal-range statement, line ended,
  /// nothing blanked.
  void askShortRepeatOrMenu();
  /// The continue prompt under a screen text file. "M" starts the menu; any
  /// other key returns.
  void askContinueOrMenu();
  /// The one way to the menu: the pass's block goes to the record first.
  [[noreturn]] void startMenu();

  // The causes (causes.cpp).
  /// The cause chosen, with the corrected potassium for acidemia, the
  /// findings and the conclusion.
  void assessCauses();
  /// The pH, the corrected potassium and what it says about the rise: true
  /// when the corrected potassium is within the normal range, so that the
  /// shift may explain the rise; false when it is above it or cannot be
  /// estimated (a pH below the range the correction holds for).
  bool assessAcidemia();
  /// Under the findings: ECG changes or a measured potassium of 6.5 or more
  /// are an emergency, a shift (causes 5-9) still needs treating, and a value
  /// put down to the sample (causes 1-4) from 6.0 is checked at once.
  void showUrgency();

  /// The pass has shown its conclusion: its facts go to the pass record.
  void concludePass();
  /// The facts of the pass as its conclusion leaves them, and its summary:
  /// the values, the cause, the emergency and the therapy screens shown
  /// (pass_facts.cpp).
  RecordFacts passFacts() const;
  PassSummary passSummary() const;

  /// Shown, and recorded, after "no ECG yet".
  static constexpr std::string_view ecgReminder = "No ECG yet: do a 12-lead ECG now.";
  /// What makes the pass an emergency, in words; empty when it is none.
  std::string emergencyReason() const;
  /// Where the measured potassium stands: "above the normal range", "within
  /// the normal range" or "below the normal range".
  std::string_view potassiumRange() const;

  /// The first screen of true hyperkalemia: its differential diagnosis, and
  /// the fact of the record that says how it came to be shown.
  static constexpr std::string_view differentialScreen = "Highk-dx.scr";
  static constexpr std::string_view differentialFact = "differential diagnosis";
  static constexpr std::string_view firstTherapyScreen = "Highkrx1.scr";
  static constexpr std::string_view secondTherapyScreen = "Highkrx2.scr";

  /// The values of one pass, made fresh where it begins.
  struct PassState {
    LabItems labItems;
    // The potassium is the stored value: the value text read back at double
    // precision.
    double measuredPotassium = 0;
    EcgFinding ecg = EcgFinding::notAsked;
    bool ecgReminderDue = false;  // "no ECG yet", and no screen shown since
    /// The answer on the causes screen; none until it is given.
    std::optional<bool> causePresent{};
    std::optional<Cause> cause{};
    std::string findingText{};
    /// The words of the pass's conclusion; empty until it is reached.
    std::string passConclusion{};
    /// The urgency line under the findings, as shown; empty when none is.
    std::string urgencyLine{};
    int therapyScreensShown = 0;  // of the two, always shown in their order
  };
  PassState freshPass() const;

  Console& console_;
  PassRecord pass_;
  PassState state_;
};

}  // namespace lytes
