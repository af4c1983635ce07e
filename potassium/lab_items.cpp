#include "lab_items.h"

#include <algorithm>
#include <chrono>

#include "corrected_potassium.h"
#include "numbers.h"

namespace lytes {

namespace {
constexpr const char* notEntered = "-9";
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
constexpr int lastReasonColumn = screenColumns - 1;

// What each item is, by its number, in a refusal's words.
constexpr std::array<const char*, 7> quantityNames = {
    "potassium", "potassium", "urine potassium", "urine sodium", "urine chloride", "bicarbonate", "pH",
};

// A limit as a clinician writes it: 0.1, not " .1".
std::string plainNumber(double x) { return numberText(x, sentenceForm); }

// A laboratory value: any sign and decimals may be typed (a value outside
// the limits is refused with them); the limits are inclusive and, as the
// rules write them, in single precision.
TypedValue labValue(std::string_view name, std::string_view unit, ValueLimits limits, int row) {
  limits.precision = Precision::singlePrecision;
  return {.name = name, .unit = unit, .limits = limits, .row = row};
}

std::string trimmedLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(line.substr(first, line.find_last_not_of(' ') - first + 1));
}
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
    .urineNames = {"urine potassium concentration", "urine sodium concentration", "urine chloride concentration"},
    .phUnits = "     ",
    .entryBelowPrompt = false,
    .measuredPotassiumCeiling = std::nullopt,
    .phBound = acidemiaReferencePh,
    .phMustBeAbove = false,
    .findingRow = 8,
    .conclusionRow = 10,
    .endFindingLines = false,
};

LabItems::LabItems(Console& console, const LabForm& form) : console_(&console), form_(&form) { initLabItems(); }

void LabItems::initLabItems() {
  // The pH is further bounded by the form's: above it (hypok) or below it (hyperk).
  const ValueLimits phLimits = form_->phMustBeAbove
                                   ? ValueLimits{.lowest = form_->phBound, .highest = 8.5f, .lowestIncluded = false}
                                   : ValueLimits{.lowest = 5.5f, .highest = form_->phBound, .highestIncluded = false};
  TypedValue ph = labValue("serum pH", form_->phUnits, phLimits, 6);
  ph.unitInPrompt = false;
  items_ = {{
      {labValue("measured serum potassium", "meq/l", {0.1f, 10}, 3), notEntered},
      {labValue("corrected serum potassium", "meq/l", {0.1f, 10}, 4), notEntered},
      {labValue(form_->urineNames[0], "meq/l", {0.1f, 200}, 10), notEntered},
      {labValue(form_->urineNames[1], "meq/l", {0.1f, 200}, 9), notEntered},
      {labValue(form_->urineNames[2], "meq/l", {0.1f, 200}, 11), notEntered},
      {labValue("serum bicarbonate", "meq/l", {0.1f, 100}, 7), notEntered},
      {ph, notEntered},
  }};
}

bool LabItems::acceptable(int item, double value) const { return withinLimits(value, (*this)[item].value.limits); }

std::string LabItems::accepted(int item) const {
  const TypedValue& entry = (*this)[item].value;
  const ValueLimits& limits = entry.limits;
  if (item == phItem)
    return form_->phMustBeAbove ? "a pH of alkalemia (above " + plainNumber(limits.lowest) + ", up to " +
                                      plainNumber(limits.highest) + ")"
                                : "a pH of acidemia (" + plainNumber(limits.lowest) + " up to below " +
                                      plainNumber(limits.highest) + ")";
  const double highest = item == measuredPotassiumItem && form_->measuredPotassiumCeiling
                             ? *form_->measuredPotassiumCeiling
                             : limits.highest;
  return std::string("a ") + quantityNames.at(item - 1) + " in " + std::string(entry.unit) + " (" +
         plainNumber(limits.lowest) + " to " + plainNumber(highest) + ")";
}

std::string LabItems::refusalReason(int item, std::string_view typedLine) const {
  const std::string typed = trimmedLine(typedLine);
  if (typed.empty()) return "Type " + accepted(item) + ", then press RETURN.";
  const TypedValue& entry = (*this)[item].value;
  const std::optional<double> number = readTypedValue(typed, entry).value;
  std::string withPoint = typed;
  std::replace(withPoint.begin(), withPoint.end(), ',', '.');
  const bool commaForPoint = !number && readTypedValue(withPoint, entry).value;
  // A slipped decimal point: a tenth of the value would be taken, and is
  // offered as the value would be stored, in single precision.
  std::string hint;
  if (number && acceptable(item, *number / 10)) hint = "; " + plainNumber(static_cast<float>(*number / 10)) + "?";
  // The typed line is quoted where it fits, else named.
  const auto reason = [&](bool quoted) {
    const std::string subject = quoted ? typed : "That entry";
    if (number) return subject + " is not " + accepted(item) + hint;
    if (commaForPoint)
      return subject + " is not a number: type a decimal point" + (quoted ? " (" + withPoint + ")." : ", not a comma.");
    return subject + " is not a number: type " + accepted(item) + ".";
  };
  const std::string quoted = reason(true);
  return quoted.size() <= lastReasonColumn ? quoted : reason(false);
}

void LabItems::enterLabValue(int item) {
  const TypedValue& entry = (*this)[item].value;
  const std::string prompt = promptFor(entry);
  if (form_->entryBelowPrompt) console_->clearRows(firstEntryRow, lastEntryRow);
  for (;;) {
    if (form_->entryBelowPrompt) {
      console_->locate(promptAboveEntryRow, 1);
      console_->print(prompt + std::string(16, ' '), true);
      console_->locate(promptAboveEntryRow, entryBelowPromptColumn);
    } else {
      console_->locate(promptBeforeEntryRow, 1);
      console_->print(prompt);
    }
    // A refused longer entry must not stand beside the next one.
    console_->blankRestOfRow();
    const std::string line = console_->readLine();
    const std::optional<double> typed = readTypedValue(line, entry).value;
    if (!typed) {
      refuse(item, line);
      continue;
    }
    const float value = static_cast<float>(*typed);
    if (item == measuredPotassiumItem && form_->measuredPotassiumCeiling && value > *form_->measuredPotassiumCeiling) {
      console_->bell();
      showDefinitionMessage();
      continue;
    }
    if (!acceptable(item, value)) {
      refuse(item, line);
      continue;
    }
    console_->locate(cursorRowAfterEntry, 1);
    (*this)[item].valueText = numberText(value);
    return;
  }
}

void LabItems::refuse(int item, std::string_view typedLine) {
  console_->bell();
  const int promptRow = form_->entryBelowPrompt ? promptAboveEntryRow : promptBeforeEntryRow;
  console_->showUntilNextKey(promptRow + 1, refusalReason(item, typedLine));
}

void LabItems::addToFacts(RecordFacts& facts, int item) const {
  if (!entered(item)) return;
  const TypedValue& entry = (*this)[item].value;
  std::string value = shownNumber(item);
  if (const std::string unit = trimmedLine(entry.unit); !unit.empty()) value += " " + unit;
  facts.push_back({std::string(entry.name), value});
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
  const TypedValue& entry = (*this)[item].value;
  return valueLine(entry.name, alignedNumber(item), entry.unit);
}

void LabItems::showValueLine(int item) {
  const std::string line = valueLineOf(item);
  console_->locate((*this)[item].value.row, 1);
  console_->print(line);
}

void LabItems::showEnteredValues(const std::string& findingText, const std::string& conclusionText) {
  for (int item = 1; item <= static_cast<int>(items_.size()); ++item)
    if (entered(item)) showValueLine(item);
  console_->locate(form_->findingRow, 1);
  console_->print(findingText, form_->endFindingLines);
  console_->locate(form_->conclusionRow, 1);
  console_->print(conclusionText, form_->endFindingLines);
}

void LabItems::showDefinitionMessage() {
  console_->locate(definitionMessageRow, 1);
  console_->print(
      "Hypokalemia is defined here as a serum potassium less than 3.6 Meq/L. \r"
      "The value you have entered is out of range.              ",
      true);
  console_->pause(definitionMessagePause);
  console_->locate(definitionMessageRow, 1);
  console_->print(std::string(78, ' '), true);
  console_->print(std::string(78, ' '), true);
}

double LabItems::storedValue(int item) const { return numericValue((*this)[item].valueText); }

bool LabItems::entered(int item) const { return (*this)[item].valueText != notEntered; }

}  // namespace lytes
