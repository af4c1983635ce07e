// Typed values: the prompt on row 17, the value typed at column 63, the
// reasons for a refusal on rows 21 and 22; and the values whose entry asks
// more (the glucose and its unit, the serum osmolality against the sodium).
#include <string>

#include "hypona.h"
#include "number_form.h"
#include "numbers.h"
#include "screen_rows.h"

namespace lytes {

using sodium::Item;

namespace {
// Below 2 x sodium - 10 a serum osmolality is not physiological: the
// sodium salts alone give about that.
double lowestPlausibleOsmolality(double sodium) { return 2 * sodium - 10; }

constexpr double lowestLikelyMgPerDl = 40;
constexpr double highestLikelyMmolPerL = 60;
}  // namespace

TypedNumber Hyponatremia::readEntry(Item item) {
  const TypedValue& entry = sodium::valueItem(item);
  const std::string prompt = promptFor(entry);
  console_.locate(rows::prompt, 1);
  // The blanks erase an earlier entry.
  console_.print(prompt + std::string(16, ' '));
  console_.locate(rows::prompt, rows::entryColumn);
  console_.blankRestOfRow();
  return readTypedValue(console_.readLine(), entry);
}

void Hyponatremia::refuse(const RefusalLines& reasons) {
  console_.bell();
  console_.clearRows(rows::firstReason, rows::secondReason);
  printAt(rows::firstReason, reasons[0]);
  printAt(rows::secondReason, reasons[1]);
}

double Hyponatremia::enterValue(Item item) {
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  for (;;) {
    const TypedNumber typed = readEntry(item);
    if (const auto reasons = sodium::refusalOf(item, typed)) {
      refuse(*reasons);
      continue;
    }
    console_.clearRows(rows::firstReason, rows::secondReason);
    return *typed.value;
  }
}

std::optional<double> Hyponatremia::enterGlucoseValue(Item item) {
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  for (;;) {
    const TypedNumber typed = readEntry(item);
    if (typed.value && *typed.value == 0) return std::nullopt;
    if (const auto reasons = sodium::refusalOf(item, typed)) {
      refuse(*reasons);
      continue;
    }
    return *typed.value;
  }
}

void Hyponatremia::enterSodiumAndGlucose() {
  showValueScreen();
  state_.serumSodium = enterValue(Item::serumSodium);
  // A glucose not confirmed is asked for again, from its unit.
  bool confirmed = false;
  while (!confirmed) confirmed = enterGlucose();
}

bool Hyponatremia::enterGlucose() {
  state_.glucose.reset();
  state_.correctedSodium.reset();
  state_.glucoseUnitConfirmed = false;
  showValueScreen();
  console_.clearRows(rows::firstEntry, rows::lastEntry);
  const char unitKey = askChoiceOf(rows::prompt, "Glucose in <1> mg/dl or <2> mmol/l ?", "12");
  const sodium::GlucoseUnit unit = unitKey == '1' ? sodium::GlucoseUnit::mgPerDl : sodium::GlucoseUnit::mmolPerL;
  const bool mgPerDl = unit == sodium::GlucoseUnit::mgPerDl;
  const std::optional<double> typed = enterGlucoseValue(mgPerDl ? Item::glucoseMgDl : Item::glucoseMmolL);
  if (!typed) return false;
  // A glucose typed in the other unit would change the diagnosis.
  if (mgPerDl ? sodium::below(*typed, lowestLikelyMgPerDl) : sodium::above(*typed, highestLikelyMmolPerL)) {
    console_.clearRows(rows::firstEntry, rows::lastEntry);
    const char* question = mgPerDl ? "Below 40 mg/dl (2.2 mmol/l). Is the unit mg/dl? (Y/N)"
                                   : "Above 60 mmol/l (1080 mg/dl). Is the unit mmol/l? (Y/N)";
    if (!askYesNo(rows::prompt, question)) return false;
    state_.glucoseUnitConfirmed = true;
  }
  const SodiumPass::Glucose& glucose = state_.glucose.emplace(SodiumPass::Glucose{
      *typed, unit, sodium::glucoseInOtherUnit(*typed, unit), sodium::glucoseMgPerDl(*typed, unit)});
  state_.correctedSodium = sodium::glucoseCorrectedSodium(state_.sodium(), glucose.mgPerDl);
  showValueScreen();
  if (!sodium::glucoseUnitToConfirm(state_.sodium(), state_.correctedSodium)) return true;
  const std::string question =
      "Glucose " + numberText(glucose.typed, sentenceForm) + (mgPerDl ? " mg/dl (= " : " mmol/l (= ") +
      numberText(glucose.inOtherUnit, sentenceForm) + (mgPerDl ? " mmol/l" : " mg/dl") + "): is that right? (Y/N)";
  if (!askYesNo(rows::prompt, question)) return false;
  state_.glucoseUnitConfirmed = true;
  return true;
}

double Hyponatremia::enterSerumOsmolality() {
  for (;;) {
    const double osmolality = enterValue(Item::serumOsmolality);
    const double lowest = lowestPlausibleOsmolality(state_.sodium());
    if (!sodium::below(osmolality, lowest)) return osmolality;
    console_.clearRows(rows::firstEntry, rows::lastEntry);
    if (askYesNo(rows::prompt, "Far below twice the sodium (under " + numberText(lowest, sentenceForm) +
                                   "). Is the value right? (Y/N)"))
      return osmolality;
  }
}

}  // namespace lytes
