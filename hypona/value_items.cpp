#include "value_items.h"

#include "number_form.h"

namespace lytes::sodium {

namespace {
constexpr std::string_view retype = "Check the value, then type it again.";
constexpr ReasonLines sodiumReasons = {"Serum sodium is accepted from 90 to 200 mmol/l.",
                                       "If the value is real, it is outside this program: treat with an expert now."};
constexpr ReasonLines mgPerDlReasons = {"Glucose in mg/dl is accepted from 20 to 2000.",
                                        "For mmol/l go back: type 0 to choose the unit again."};
constexpr ReasonLines mmolPerLReasons = {"Glucose in mmol/l is accepted from 1.1 to 111.",
                                         "For mg/dl go back: type 0 to choose the unit again."};
constexpr ReasonLines serumOsmolalityReasons = {"Serum osmolality is accepted from 150 to 450 mOsm/kg.", retype};
constexpr ReasonLines urineOsmolalityReasons = {"Urine osmolality is accepted from 20 to 1500 mOsm/kg.", retype};
constexpr ReasonLines urineSodiumReasons = {"Urine sodium is accepted from 1 to 400 mmol/l.",
                                            "Type 1 if it is below the detection limit."};
constexpr ReasonLines weightReasons = {"Weight is accepted from 30 to 250 kg (adults).",
                                       "Weigh or estimate; type it in kg."};
constexpr ReasonLines ageReasons = {"Age is accepted from 18 to 110 years.", retype};
constexpr ReasonLines childReasons = {"This program is for adults: child rules differ.", "Use a paediatric protocol."};
constexpr ReasonLines startReasons = {"The start value must be a low sodium, 90 to 134.9.",
                                      "Type the sodium when treatment began."};
constexpr ReasonLines hoursReasons = {"Hours since the start value: 0.5 to 24.",
                                      "For later days, use the value at the start of that day."};

struct NamedItem {
  Item item;
  ValueItem value;
};

const NamedItem items[] = {
    {Item::serumSodium, {"serum sodium", "mmol/l", 90, 200, sodiumReasons}},
    {Item::glucoseMgDl, {"glucose", "mg/dl", 20, 2000, mgPerDlReasons}},
    {Item::glucoseMmolL, {"glucose", "mmol/l", 1.1, 111, mmolPerLReasons}},
    {Item::serumOsmolality, {"serum osmolality", "mOsm/kg", 150, 450, serumOsmolalityReasons}},
    {Item::urineOsmolality, {"urine osmolality", "mOsm/kg", 20, 1500, urineOsmolalityReasons}},
    {Item::urineSodium, {"urine sodium", "mmol/l", 1, 400, urineSodiumReasons}},
    {Item::weight, {"weight", "kg", 30, 250, weightReasons}},
    {Item::age, {"age", "years", 18, 110, ageReasons, childReasons}},
    {Item::startSodium, {"sodium at the start", "mmol/l", 90, 134.9, startReasons}},
    {Item::sodiumNow, {"sodium now", "mmol/l", 90, 200, sodiumReasons}},
    {Item::hours, {"hours since the start value", "h", 0.5, 24, hoursReasons, std::nullopt, false}},
};

constexpr std::string_view twoDecimalsReason = "Type at most one decimal, e.g. 118.5.";
}  // namespace

const ValueItem& valueItem(Item item) {
  for (const NamedItem& named : items)
    if (named.item == item) return named.value;
  return items[0].value;  // not reached: every item is in the table
}

std::string promptFor(Item item) {
  const ValueItem& entry = valueItem(item);
  std::string prompt = "Enter the " + std::string(entry.label);
  if (entry.promptUnits) prompt += " in " + std::string(entry.units);
  return prompt + " and press RETURN";
}

std::optional<ReasonLines> refusalOf(Item item, const TypedValue& typed) {
  const ValueItem& entry = valueItem(item);
  if (typed.problem == TypedProblem::twoDecimals) return ReasonLines{entry.refusal[0], twoDecimalsReason};
  if (!typed.value) return entry.refusal;
  if (below(*typed.value, entry.lowest)) return entry.refusalBelow.value_or(entry.refusal);
  if (above(*typed.value, entry.highest)) return entry.refusal;
  return std::nullopt;
}

}  // namespace lytes::sodium
