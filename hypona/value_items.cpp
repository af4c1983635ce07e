#include "value_items.h"

#include "screen_rows.h"
#include "value_line.h"

namespace lytes::sodium {

namespace {
constexpr std::string_view retype = "Check the value, then type it again.";
constexpr RefusalLines sodiumReasons = {"Serum sodium is accepted from 90 to 200 mmol/l.",
                                        "If the value is real, it is outside this program: treat with an expert now."};
constexpr RefusalLines mgPerDlReasons = {"Glucose in mg/dl is accepted from 20 to 2000.",
                                         "For mmol/l go back: type 0 to choose the unit again."};
constexpr RefusalLines mmolPerLReasons = {"Glucose in mmol/l is accepted from 1.1 to 111.",
                                          "For mg/dl go back: type 0 to choose the unit again."};
constexpr RefusalLines serumOsmolalityReasons = {"Serum osmolality is accepted from 150 to 450 mOsm/kg.", retype};
constexpr RefusalLines urineOsmolalityReasons = {"Urine osmolality is accepted from 20 to 1500 mOsm/kg.", retype};
constexpr RefusalLines urineSodiumReasons = {"Urine sodium is accepted from 1 to 400 mmol/l.",
                                             "Type 1 if it is below the detection limit."};
constexpr RefusalLines weightReasons = {"Weight is accepted from 30 to 250 kg (adults).",
                                        "Weigh or estimate; type it in kg."};
constexpr RefusalLines ageReasons = {"Age is accepted from 18 to 110 years.", retype};
constexpr RefusalLines childReasons = {"This program is for adults: child rules differ.", "Use a paediatric protocol."};
constexpr RefusalLines startReasons = {"The start value must be a low sodium, 90 to 134.9.",
                                       "Type the sodium when treatment began."};
constexpr RefusalLines hoursReasons = {"Hours since the start value: 0.5 to 24.",
                                       "For later days, use the value at the start of that day."};

constexpr std::string_view twoDecimalsReason = "Type at most one decimal, e.g. 118.5.";

// A typed value of hypona: its limits inclusive, in double precision.
TypedValue hyponaValue(std::string_view name, std::string_view unit, double lowest, double highest,
                       const RefusalLines& refusal, int row) {
  return {.name = name,
          .unit = unit,
          .limits = {.lowest = lowest, .highest = highest},
          .typing = typingRules,
          .refusal = refusal,
          .row = row};
}

TypedValue withRefusalBelow(TypedValue value, const RefusalLines& refusal) {
  value.refusalBelow = refusal;
  return value;
}

TypedValue withoutUnitInPrompt(TypedValue value) {
  value.unitInPrompt = false;
  return value;
}

struct NamedItem {
  Item item;
  TypedValue value;
};

const NamedItem items[] = {
    {Item::serumSodium, hyponaValue("serum sodium", "mmol/l", 90, 200, sodiumReasons, rows::sodium)},
    {Item::glucoseMgDl, hyponaValue("glucose", "mg/dl", 20, 2000, mgPerDlReasons, rows::glucose)},
    {Item::glucoseMmolL, hyponaValue("glucose", "mmol/l", 1.1, 111, mmolPerLReasons, rows::glucose)},
    {Item::serumOsmolality,
     hyponaValue("serum osmolality", "mOsm/kg", 150, 450, serumOsmolalityReasons, rows::serumOsmolality)},
    {Item::urineOsmolality,
     hyponaValue("urine osmolality", "mOsm/kg", 20, 1500, urineOsmolalityReasons, rows::urineOsmolality)},
    {Item::urineSodium, hyponaValue("urine sodium", "mmol/l", 1, 400, urineSodiumReasons, rows::urineSodium)},
    {Item::weight, hyponaValue("weight", "kg", 30, 250, weightReasons, rows::weight)},
    {Item::age, withRefusalBelow(hyponaValue("age", "years", 18, 110, ageReasons, rows::age), childReasons)},
    {Item::startSodium, hyponaValue("sodium at the start", "mmol/l", 90, 134.9, startReasons, rows::startSodium)},
    {Item::sodiumNow, hyponaValue("sodium now", "mmol/l", 90, 200, sodiumReasons, rows::sodiumNow)},
    {Item::hours,
     withoutUnitInPrompt(hyponaValue("hours since the start value", "h", 0.5, 24, hoursReasons, rows::hours))},
};
}  // namespace

const TypedValue& valueItem(Item item) {
  for (const NamedItem& named : items)
    if (named.item == item) return named.value;
  return items[0].value;  // not reached: every item is in the table
}

std::optional<RefusalLines> refusalOf(Item item, const TypedNumber& typed) {
  return lytes::refusalOf(valueItem(item), typed, twoDecimalsReason);
}

std::string valueLine(Item item, double value) {
  const TypedValue& entry = valueItem(item);
  return valueLine(entry.name, value, entry.unit);
}

}  // namespace lytes::sodium
