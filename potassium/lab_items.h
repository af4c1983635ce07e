#pragma once
// The laboratory items of the two potassium programs: the table of seven
// items, the typed entry of a value with its limits, and the value lines.
// The programs differ in a few points, held in a LabForm.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "record.h"
#include "typed_value.h"

namespace lytes {

/// A laboratory item: the typed value (its limits compared in single
/// precision, as the rules write them) and what was entered.
struct LabItem {
  TypedValue value;
  std::string valueText;  // number text of the accepted value; "-9" when not entered
};

inline constexpr int measuredPotassiumItem = 1;
inline constexpr int correctedPotassiumItem = 2;
inline constexpr int urinePotassiumItem = 3;
inline constexpr int urineSodiumItem = 4;
inline constexpr int urineChlorideItem = 5;
inline constexpr int bicarbonateItem = 6;
inline constexpr int phItem = 7;

/// Up to this measured potassium (meq/l) the patient is hypokalemic: the
/// highest value hypok takes, and below the range hyperk calls normal.
inline constexpr float highestHypokalemicPotassium = 3.5f;
/// Below this (meq/l) a hypokalemia is severe: potassium goes in by vein
/// with ECG monitoring, whatever the cause.
inline constexpr double severeHypokalemicPotassium = 2.5;

/// How one program asks for and shows its laboratory values.
struct LabForm {
  std::array<const char*, 3> urineNames;  // items 3, 4, 5
  const char* phUnits;
  /// hypok: the lower screen blanked, the prompt followed by 16 blanks and
  /// the entry further along its row. hyperk: the entry right after its
  /// prompt.
  /// Either way the entry area is blank to the end of its row before every
  /// read, and only a line that is one number is taken (readTypedValue).
  bool entryBelowPrompt;
  /// hypok only: a measured potassium above this is outside the definition.
  std::optional<float> measuredPotassiumCeiling;
  /// The pH must be above this (hypok) or below this (hyperk), compared in
  /// single precision: hypok's typed 7.4400001 is 7.44 and refused.
  float phBound;
  bool phMustBeAbove;
  int findingRow;
  int conclusionRow;
  bool endFindingLines;
};

extern const LabForm hypokalemiaForm;
extern const LabForm hyperkalemiaForm;

/// The values of one pass, none entered when it is made, and their entry.
class LabItems {
 public:
  LabItems(Console& console, const LabForm& form);

  /// Asks for, checks and stores the value of one item; loops until accepted.
  /// A refused value (but hypok's measured potassium above its definition,
  /// which has its own message) says why on the row under its prompt until
  /// the next key: refusalReason.
  void enterLabValue(int item);
  /// Why a typed line is refused for an item: what it is not, with the
  /// limits and unit, and a value ten times one accepted offered as a hint
  /// («68 is not a potassium in meq/l (0.1 to 10); 6.8?»). At most 79
  /// columns.
  std::string refusalReason(int item, std::string_view typedLine) const;
  /// The aligned value line of an item, as shown.
  std::string valueLineOf(int item) const;
  /// The number of an item's value line, without the blanks that align it.
  std::string shownNumber(int item) const;
  /// Adds the item's value to `facts` as its value line shows it (the
  /// number and the unit); nothing when the value was not entered.
  void addToFacts(RecordFacts& facts, int item) const;
  /// The value line at column 1 of the item's display row, line not ended.
  void showValueLine(int item);
  /// The value line of every entered item at its row, then the finding and
  /// conclusion texts.
  void showEnteredValues(const std::string& findingText, const std::string& conclusionText);
  /// The two-line message for a measured potassium above the definition.
  void showDefinitionMessage();

  LabItem& operator[](int item) { return items_.at(item - 1); }
  const LabItem& operator[](int item) const { return items_.at(item - 1); }
  /// The stored value of an item: its valueText read as a number.
  double storedValue(int item) const;
  /// True once a value of the item has been accepted (or computed).
  bool entered(int item) const;

 private:
  /// Fills the table and marks every value not entered.
  void initLabItems();
  /// The number of the value line, aligned to its five columns.
  std::string alignedNumber(int item) const;
  bool acceptable(int item, double value) const;
  /// The bell, and the reason under the prompt.
  void refuse(int item, std::string_view typedLine);
  /// What the item takes, for a refusal: «a potassium in meq/l (0.1 to 10)».
  std::string accepted(int item) const;

  // Pointers, not references, so that a pass's values can be made fresh by
  // assigning a new table.
  Console* console_;
  const LabForm* form_;
  std::array<LabItem, 7> items_;
};

}  // namespace lytes
