#pragma once
// hyperk: the differential diagnosis of a high serum potassium. A run is a
// series of passes: the measured potassium, then either the normal-range
// statement or the causes of pseudohyperkalemia and redistribution and the
// screens of true hyperkalemia. It ends only by starting the menu "orla".
//
// A pass (startPass, and the steps and closing prompts that end it) returns
// only when the user asks for a new pass; leaving for the menu throws
// StartProgram and never returns. So run() repeats passes in a loop and the
// stack never grows.
#include <optional>
#include <string>

#include "console.h"
#include "lab_items.h"

namespace lytes {

/// Strictly above this (meq/l) a potassium is outside the normal range.
inline constexpr float upperNormalPotassium = 5;

class Hyperkalemia {
 public:
  explicit Hyperkalemia(Console& console);

  /// One pass after another until the user leaves for the menu.
  [[noreturn]] void run();

  /// One pass: the title, the measured potassium, and the branch it leads to.
  void startPass();
  /// The cause chosen on the pseudohyperkalemia and redistribution screen,
  /// with the corrected potassium for acidemia, and the findings.
  void assessCauses();
  /// The diagnosis and the two therapy screens of true hyperkalemia.
  void showTrueHyperkalemia();

  /// Rows 17-23 blanked whole, the repeat prompt at row 20, column 11. "M"
  /// starts the menu; any other key returns, for a new pass.
  void askRepeatOrMenu();
  /// The repeat prompt at row 20, column 1, line ended, nothing blanked.
  void askShortRepeatOrMenu();
  /// The continue prompt at row 23, column 7. "M" starts the menu; any other
  /// key returns.
  void askContinueOrMenu();
  /// Rows 17-23 blanked whole, then the offer of the screens of true
  /// hyperkalemia at row 17. "Y" shows them; any other key ends the
  /// pass at the repeat prompt.
  void offerTrueHyperkalemia();

  // Program-wide values. The potassium and pH are the stored values: the
  // value texts read back at double precision.
  Console& console;
  LabItems labItems;
  double measuredPotassium = 0;
  float correctedPotassium = 0;
  /// False when the pH lies below the range the correction holds for.
  bool correctedPotassiumEstimated = true;
  int causeCode = 0;
  std::string findingText;
  std::string conclusionText;
  double serumPh = 0;
  std::string mechanismWord;
  /// The words of the pass's conclusion; empty until it is reached.
  std::string passConclusion;

 private:
  /// Once the pass has its conclusion, its block goes to the record (once)
  /// before the repeat prompts or the way out to the menu (pass_record.cpp).
  void recordIfConcluded();
  /// The facts of the pass once it has its conclusion and until its block
  /// is appended; kept ready for the record meanwhile.
  std::optional<RecordFacts> concludedFacts() const;
  bool recorded_ = false;

  /// The potassium is 5 or below: confirmed, it is stated to be normal.
  void confirmNormalPotassium();
  /// The potassium is 3.5 or below: rows 15 to 17 say it is low.
  void stateHypokalemia();
  /// The pH, the corrected potassium and what it says about the rise.
  void assessAcidemia();
  /// Under the findings: a measured potassium of 6.5 or more is an
  /// emergency, and a shift (causes 5-9) still needs treating.
  void showUrgency();
  [[noreturn]] void startMenu();
};

}  // namespace lytes
