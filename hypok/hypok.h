#pragma once
// hypok: the differential diagnosis of a low serum potassium. A run is a
// series of passes through the decision tree, each begun afresh; it ends
// only by starting the menu "orla".
#include <string>
#include <string_view>

#include "console.h"
#include "lab_items.h"
#include "pass_record.h"

namespace lytes {

/// Below this measured potassium (meq/l) a shift into the cells is rarely
/// the whole cause: the loss is looked for, and a hypokalemia put down to a
/// shift still reaches its therapy screen.
inline constexpr double shiftRarelyExplainsBelowPotassium = 3.0;

/// The lower screen, where the entries, questions and conclusions are.
inline constexpr int firstLowerRow = 15;
inline constexpr int lastLowerRow = 23;

/// What the redistribution assessment concludes.
enum class Redistribution {
  explained,  // the low potassium is put down to a shift into the cells
  goOn,       // a potassium loss is looked for next
};

/// Where the decision sequence ended; none until a diagnosis is reached.
enum class HypokalemiaDiagnosis {
  none,
  redistribution,
  nonDiagnostic,
  extrarenalLoss,
  renalLossWithHypertension,
  tubularAcidosis,
  gastricChlorideLoss,
  renalLossChlorideNotLow,
  // A value of the loss assessment has no result yet: what is known so far.
  noUrinePotassium,
  noUrineSodium,
  renalLossNoBicarbonate,
  renalLossNoUrineChloride,
};

class Hypokalemia {
 public:
  static constexpr std::string_view programName = "hypok";

  explicit Hypokalemia(Console& console);

  /// One pass after another until the user leaves for the menu.
  [[noreturn]] void run();

 private:
  // The pass and the prompts shared by every branch (hypok.cpp).
  /// One pass: the measured potassium, redistribution, then the loss, and
  /// the therapy screen where the diagnosis calls for it; returns from the
  /// final prompt when the user asks to start again.
  void runPass();
  /// The values of the pass made fresh, the title, the measured potassium.
  void startPass();
  /// The lower screen blanked, 80 columns a row; the rows above stay.
  void clearLowerScreen();
  /// A cleared screen with the title bar, the entered values, the finding
  /// and the conclusion.
  void showValuesScreen();
  /// The therapy screen, noted for the record.
  void showTherapy();
  /// The continue prompt: "M" starts the menu; any other key returns, as
  /// the prompt says.
  void askContinueOrMenu();
  /// The final prompt: "M" starts the menu; any other key returns, for a
  /// new pass.
  void askRepeatOrMenu();
  /// The one way to the menu: the pass's block goes to the record first.
  [[noreturn]] void startMenu(MenuOr way = MenuOr::menu);
  /// Keeps the diagnosis the screens have just shown, concludes the pass
  /// with it, and returns it.
  HypokalemiaDiagnosis reach(HypokalemiaDiagnosis reached);
  void setTitle(const std::string& title) { console_.setModuleTitle(title); }

  // Redistribution (redistribution.cpp).
  Redistribution assessRedistribution();
  Redistribution assessAlkalosis();
  Redistribution askWhetherToContinue();
  /// Stores the corrected potassium of the alkalosis path as item 2.
  void computeCorrectedPotassium();

  // Potassium loss (potassium_loss.cpp): each returns the diagnosis its
  // screens have shown.
  HypokalemiaDiagnosis assessPotassiumLoss();
  HypokalemiaDiagnosis assessRenalLoss();
  /// Asks whether a result of the item is available, under the entry row;
  /// with one, asks for it (enterLabValue) and shows its value line.
  bool enterResultIfAvailable(int item);
  /// Without a result: the finding that says what is known and what to
  /// send, alone on the lower screen, and the diagnosis reached so far.
  HypokalemiaDiagnosis reachWithoutResult(HypokalemiaDiagnosis reached, const std::string& finding);

  /// The facts of the pass as its conclusion leaves them, and its summary:
  /// the potassium, the diagnosis and whether the therapy screen was shown,
  /// from the values of the pass as its screens showed them (pass_facts.cpp).
  RecordFacts passFacts() const;
  PassSummary passSummary() const;

  /// The therapy screen that follows a diagnosis of potassium loss, and
  /// the fact of the record that says whether it was shown.
  static constexpr std::string_view therapyScreen = "LowK-RX.SCR";
  static constexpr std::string_view therapyScreenFact = "therapy screen";
  /// After the corrected potassium, on its row and in the record: the
  /// correction's factor is the one of mineral acidoses, and an alkalosis
  /// shifts less.
  static constexpr std::string_view correctedPotassiumLabel = " (an upper estimate)";

  /// The values of one pass, made fresh where it begins.
  struct PassState {
    LabItems labItems;
    std::string findingText{};
    std::string conclusionText{};
    int redistributionCause = 0;  // 1-5 as chosen on the redistribution screen; 0 = none
    HypokalemiaDiagnosis diagnosis = HypokalemiaDiagnosis::none;
    bool therapyShown = false;
  };
  PassState freshPass() const;

  Console& console_;
  PassRecord pass_;
  PassState state_;
};

}  // namespace lytes
