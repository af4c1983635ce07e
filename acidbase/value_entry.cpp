// Typed values: the prompt on row 17, the value typed one blank past it, the
// reasons for a refusal on rows 21 and 22 until a value is accepted.
#include <string>

#include "acidbase.h"
#include "screen_rows.h"

namespace lytes {

namespace ab = acidbase;

std::optional<double> AcidBase::enterValue(ab::Item item) {
  const TypedValue& entry = ab::valueItem(item);
  const std::string prompt = promptFor(entry);
  for (;;) {
    blankRows(ab::rows::prompt, ab::rows::prompt);
    printAt(ab::rows::prompt, prompt);
    console_.locate(ab::rows::prompt, static_cast<int>(prompt.size()) + 2);
    const TypedNumber typed = readTypedValue(console_.readLine(), entry);
    if (ab::returnsToUnitChoice(item, typed)) {
      blankRows(ab::rows::firstReason, ab::rows::secondReason);
      return std::nullopt;
    }
    if (const auto reasons = ab::refusalOf(item, typed)) {
      console_.bell();
      blankRows(ab::rows::firstReason, ab::rows::secondReason);
      printAt(ab::rows::firstReason, (*reasons)[0]);
      printAt(ab::rows::secondReason, (*reasons)[1]);
      continue;
    }
    blankRows(ab::rows::firstReason, ab::rows::secondReason);
    blankRows(ab::rows::prompt, ab::rows::prompt);
    return *typed.value;
  }
}

std::optional<double> AcidBase::enterValueWithUnit(ab::Item item) {
  const std::optional<double> value = enterValue(item);
  if (!value) return std::nullopt;
  if (const auto question = ab::unitQuestion(item, *value)) {
    const bool confirmed = askYesNo(ab::rows::prompt, *question);
    blankRows(ab::rows::prompt, ab::rows::prompt);
    if (!confirmed) return std::nullopt;
  }
  return value;
}

void AcidBase::showValueLine(ab::Item item, double value, std::string_view afterUnit) {
  const int row = ab::valueItem(item).row;
  blankRows(row, row);
  printAt(row, ab::valueLine(item, value, afterUnit));
}

}  // namespace lytes
