#pragma once
// hypok: the differential diagnosis of a low serum potassium. One run is one
// pass through the decision tree; it always ends by starting another program
// by name: the menu "orla", or "hypok" itself to begin afresh.
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "lab_items.h"

namespace lytes {

/// Below this measured potassium (meq/l) a shift into the cells is rarely
/// the whole cause: the loss is looked for, and a hypokalemia put down to a
/// shift still reaches its therapy screen.
inline constexpr double shiftRarelyExplainsBelowPotassium = 3.0;

/// What the redistribution assessment concludes.
enum class Redistribution {
  explained,  // the low potassium is put down to a shift into the cells
  goOn,       // a potassium loss is looked for next
};

/// Where the decision sequence ended; none until a diagnosis is reached.
enum class Diagnosis {
  none,
  redistribution,
  nonDiagnostic,
  extrarenalLoss,
  renalLossWithHypertension,
  tubularAcidosis,
  gastricChlorideLoss,
  renalLossChlorideNotLow,
};

class Hypokalemia {
 public:
  static constexpr std::string_view programName = "hypok";

  explicit Hypokalemia(Console& console);

  /// One pass: the measured potassium, redistribution, then the loss, and
  /// the therapy screen where the diagnosis calls for it. Never returns: it
  /// ends by starting the menu, or this program afresh.
  [[noreturn]] void run();

 private:
  // The pass and the prompts shared by every branch (hypok.cpp).
  void startPass();
  /// Rows 15 to 23, 80 blanks each; rows 1-14 stay.
  void clearLowerScreen();
  /// A cleared screen with the title bar, the entered values, the finding
  /// and the conclusion.
  void showValuesScreen();
  /// The continue prompt on row 22: "M" starts the menu, and so does "X"
  /// (although the prompt does not offer it); any other key returns.
  void askContinueOrMenu();
  [[noreturn]] void leaveToMenu();
  /// The final prompt on row 23: "M" starts the menu, any other key starts
  /// this program afresh.
  [[noreturn]] void askRepeatOrMenu();
  void setTitle(const std::string& title) { console_.setModuleTitle(title); }

  // Redistribution (redistribution.cpp).
  Redistribution assessRedistribution();
  Redistribution assessAlkalosis();
  Redistribution askWhetherToContinue();
  /// Stores the corrected potassium of the alkalosis path as item 2.
  void computeCorrectedPotassium();

  // Potassium loss (potassium_loss.cpp): each returns the diagnosis its
  // screens have shown.
  Diagnosis assessPotassiumLoss();
  Diagnosis assessRenalLoss();
  /// Keeps the diagnosis from here on (the record reads it) and returns it.
  Diagnosis reach(Diagnosis reached);

  /// Once a diagnosis is reached, the run's block goes to the record (once)
  /// before the final prompt or a way out to the menu (pass_record.cpp).
  void recordIfConcluded();
  /// The facts of the run once it has a diagnosis and until its block is
  /// appended; kept ready for the record meanwhile.
  std::optional<RecordFacts> concludedFacts() const;

  /// The therapy screen that follows a diagnosis of potassium loss.
  static constexpr std::string_view therapyScreen = "LowK-RX.SCR";

  LabItems labItems;
  Console& console_;
  std::string findingText;
  std::string conclusionText;
  int redistributionCause = 0;  // 1-5 as chosen on the redistribution screen; 0 = none
  Diagnosis diagnosis = Diagnosis::none;
  bool recorded_ = false;
};

}  // namespace lytes
