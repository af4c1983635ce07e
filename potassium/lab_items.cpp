#include "lab_items.h"

#include <chrono>

#include "corrected_potassium.h"
#include "numbers.h"

namespace lytes {

namespace {
constexpr const char* notEntered = "-9";
constexpr std::size_t labelWidth = 29;
constexpr std::chrono::milliseconds definitionMessagePause{1500};
// Where a value is typed. Below its prompt (hypok): rows 15 to 23 blanked
// first, the prompt on row 17 and the value typed further along that row.
// After its prompt (hyperk): on row 20.
constexpr int firstEntryRow = 15;
constexpr int lastEntryRow = 23;
constexpr int promptAboveEntryRow = 17;
constexpr int entryBelowPromptColumn = 63;
constexpr int promptBeforeEntryRow = 20;
// The cursor is left at column 1 of this row once a value is taken.
constexpr int cursorRowAfterEntry = 20;
// The two rows of the message for a value outside the definition.
constexpr int definitionMessageRow = 21;
}  // namespace

const LabForm hypokalemiaForm{
    .urineNames = {"urine potassium", "urine sodium", "urine chloride"},
    .phUnits = " ",
    .entryBelowPrompt = true,
    .measuredPotassiumCeiling = highestHypokalemicPotassium,
    .phBound = static_cast<float>(alkalosisReferencePh),
    .phMustBeAbove = true,
    .findingRow = 12,
    .conclusionRow = 15,
    .endFindingLines = true,
};

const LabForm hyperkalemiaForm{
    .urineNames = {"urine potassium concentration", "urine sodium concentration",
                   "urine chloride concentration"},
    .phUnits = "     ",
    .entryBelowPrompt = false,
    .measuredPotassiumCeiling = std::nullopt,
    .phBound = acidemiaReferencePh,
    .phMustBeAbove = false,
    .findingRow = 8,
    .conclusionRow = 10,
    .endFindingLines = false,
};

LabItems::LabItems(Console& console, const LabForm& form) : console_(console), form_(form) {
  initLabItems();
}

void LabItems::initLabItems() {
  items_ = {{
      {"measured serum potassium", "meq/l", 0.1f, 10, 3, notEntered},
      {"corrected serum potassium", "meq/l", 0.1f, 10, 4, notEntered},
      {form_.urineNames[0], "meq/l", 0.1f, 200, 10, notEntered},
      {form_.urineNames[1], "meq/l", 0.1f, 200, 9, notEntered},
      {form_.urineNames[2], "meq/l", 0.1f, 200, 11, notEntered},
      {"serum bicarbonate", "meq/l", 0.1f, 100, 7, notEntered},
      {"serum pH", form_.phUnits, 5.5f, 8.5f, 6, notEntered},
  }};
}

std::string LabItems::promptFor(int item) const {
  const LabItem& entry = (*this)[item];
  std::string prompt = "Enter the " + entry.name;
  if (item != phItem) prompt += " in " + entry.units;
  return prompt + " and press RETURN";
}

bool LabItems::acceptable(int item, float value) const {
  const LabItem& entry = (*this)[item];
  // The limits are inclusive and compared at double precision.
  if (static_cast<double>(value) < static_cast<double>(entry.lowLimit) ||
      static_cast<double>(value) > static_cast<double>(entry.highLimit))
    return false;
  if (item == phItem) return form_.phMustBeAbove ? value > form_.phBound : value < form_.phBound;
  return true;
}

void LabItems::enterLabValue(int item) {
  const std::string prompt = promptFor(item);
  if (form_.entryBelowPrompt) console_.clearRows(firstEntryRow, lastEntryRow);
  for (;;) {
    if (form_.entryBelowPrompt) {
      console_.locate(promptAboveEntryRow, 1);
      console_.print(prompt + std::string(16, ' '), true);
      console_.locate(promptAboveEntryRow, entryBelowPromptColumn);
    } else {
      console_.locate(promptBeforeEntryRow, 1);
      console_.print(prompt);
    }
    // A refused longer entry must not stand beside the next one.
    console_.blankRestOfRow();
    const std::optional<double> typed = typedNumber(console_.readLine());
    if (!typed) {
      console_.bell();
      continue;
    }
    const float value = static_cast<float>(*typed);
    if (item == measuredPotassiumItem && form_.measuredPotassiumCeiling &&
        value > *form_.measuredPotassiumCeiling) {
      console_.bell();
      showDefinitionMessage();
      continue;
    }
    if (!acceptable(item, value)) {
      console_.bell();
      continue;
    }
    console_.locate(cursorRowAfterEntry, 1);
    (*this)[item].valueText = numberText(value);
    return;
  }
}

void LabItems::addToFacts(RecordFacts& facts, int item) const {
  if (!entered(item)) return;
  const std::string line = valueLineOf(item);
  facts.push_back({(*this)[item].name, line.substr(line.find(':') + 1)});
}

std::string LabItems::alignedNumber(int item) const {
  std::string value = numberText(static_cast<float>(numericValue((*this)[item].valueText)));
  if (item == phItem) {
    if (value.find('.') == std::string::npos) value += '.';
    while (value.size() < 4) value += '0';
  }
  if (value.size() < 5) value.insert(0, 5 - value.size(), ' ');
  return value;
}

std::string LabItems::shownNumber(int item) const {
  const std::string value = alignedNumber(item);
  return value.substr(value.find_first_not_of(' '));
}

std::string LabItems::valueLineOf(int item) const {
  const LabItem& entry = (*this)[item];
  std::string label = entry.name + ": ";
  if (label.size() < labelWidth) label.append(labelWidth - label.size(), ' ');
  return label + alignedNumber(item) + " " + entry.units;
}

void LabItems::showValueLine(int item) {
  const std::string line = valueLineOf(item);
  console_.locate((*this)[item].displayRow, 1);
  console_.print(line);
}

void LabItems::showEnteredValues(const std::string& findingText, const std::string& conclusionText) {
  for (int item = 1; item <= static_cast<int>(items_.size()); ++item)
    if (entered(item)) showValueLine(item);
  console_.locate(form_.findingRow, 1);
  console_.print(findingText, form_.endFindingLines);
  console_.locate(form_.conclusionRow, 1);
  console_.print(conclusionText, form_.endFindingLines);
}

void LabItems::showDefinitionMessage() {
  console_.locate(definitionMessageRow, 1);
  console_.print("Hypokalemia is defined here as a serum potassium less than 3.6 Meq/L. \r"
                 "The value you have entered is out of range.              ",
                 true);
  console_.pause(definitionMessagePause);
  console_.locate(definitionMessageRow, 1);
  console_.print(std::string(78, ' '), true);
  console_.print(std::string(78, ' '), true);
}

double LabItems::storedValue(int item) const { return numericValue((*this)[item].valueText); }

bool LabItems::entered(int item) const { return (*this)[item].valueText != notEntered; }

}  // namespace lytes
