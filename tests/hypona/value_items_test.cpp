// hypona's typing rules for a typed value and the reasons each item gives
// for a refusal.
#include "value_items.h"

#include <gtest/gtest.h>

namespace lytes::sodium {
namespace {

TEST(TypedValue, TakesDigitsWithAtMostOneDecimal) {
  struct Case {
    const char* line;
    double value;
  };
  const Case cases[] = {
      {"118", 118}, {"118.5", 118.5}, {" 134.9 ", 134.9}, {"\t90\t", 90}, {"0118", 118},
      {"0.5", 0.5}, {".5", 0.5},      {"118.", 118},      {"0", 0},       {"1500", 1500},
  };
  for (const Case& c : cases) {
    const TypedNumber typed = readTypedNumber(c.line, typingRules);
    ASSERT_TRUE(typed.value) << "«" << c.line << "»";
    EXPECT_EQ(*typed.value, c.value) << "«" << c.line << "»";
    EXPECT_EQ(typed.problem, TypedProblem::none);
  }
  // The stored value is the nearest double to the typed decimal.
  EXPECT_EQ(*readTypedNumber("134.9", typingRules).value, 134.9);
  EXPECT_EQ(*readTypedNumber("13.9", typingRules).value, 13.9);
}

TEST(TypedValue, RefusesEverythingElseWithoutReadingAShorterNumber) {
  for (const char* line :
       {"", "   ", "abc", "118,5", "-118", "+118", "1e2", "118.5.", "1.1.1", ".", "11 8", "118a", "0x10"})
    EXPECT_EQ(readTypedNumber(line, typingRules).problem, TypedProblem::notANumber) << "«" << line << "»";
  for (const char* line : {"118.55", "7.55", "0.05", "1.000"}) {
    const TypedNumber typed = readTypedNumber(line, typingRules);
    EXPECT_FALSE(typed.value) << "«" << line << "»";
    EXPECT_EQ(typed.problem, TypedProblem::tooManyDecimals) << "«" << line << "»";
  }
}

TEST(ValueItems, RefuseOutsideTheirInclusiveRangesWithTheirOwnReasons) {
  struct Case {
    Item item;
    const char* line;
    const char* firstReason;  // empty: accepted
    const char* secondReason = "";
  };
  const Case cases[] = {
      {Item::serumSodium, "90", ""},
      {Item::serumSodium, "200", ""},
      {Item::serumSodium, "89.9", "Serum sodium is accepted from 90 to 200 mmol/l.",
       "If the value is real, it is outside this program: treat with an expert now."},
      {Item::serumSodium, "200.1", "Serum sodium is accepted from 90 to 200 mmol/l."},
      {Item::serumSodium, "abc", "Serum sodium is accepted from 90 to 200 mmol/l.",
       "If the value is real, it is outside this program: treat with an expert now."},
      {Item::serumSodium, "118.55", "Serum sodium is accepted from 90 to 200 mmol/l.",
       "Type at most one decimal, e.g. 118.5."},
      {Item::glucoseMgDl, "20", ""},
      {Item::glucoseMgDl, "2000.1", "Glucose in mg/dl is accepted from 20 to 2000.",
       "For mmol/l go back: type 0 to choose the unit again."},
      {Item::glucoseMmolL, "1.1", ""},
      {Item::glucoseMmolL, "1", "Glucose in mmol/l is accepted from 1.1 to 111.",
       "For mg/dl go back: type 0 to choose the unit again."},
      {Item::glucoseMmolL, "111", ""},
      {Item::serumOsmolality, "149.9", "Serum osmolality is accepted from 150 to 450 mOsm/kg.",
       "Check the value, then type it again."},
      {Item::serumOsmolality, "450", ""},
      {Item::urineOsmolality, "20", ""},
      {Item::urineOsmolality, "1500.1", "Urine osmolality is accepted from 20 to 1500 mOsm/kg."},
      {Item::urineSodium, "0.9", "Urine sodium is accepted from 1 to 400 mmol/l.",
       "Type 1 if it is below the detection limit."},
      {Item::weight, "29.9", "Weight is accepted from 30 to 250 kg (adults).", "Weigh or estimate; type it in kg."},
      {Item::weight, "250", ""},
      {Item::age, "17.9", "This program is for adults: child rules differ.", "Use a paediatric protocol."},
      {Item::age, "18", ""},
      {Item::age, "110.1", "Age is accepted from 18 to 110 years.", "Check the value, then type it again."},
      {Item::age, "", "Age is accepted from 18 to 110 years."},
      {Item::startSodium, "134.9", ""},
      {Item::startSodium, "135", "The start value must be a low sodium, 90 to 134.9.",
       "Type the sodium when treatment began."},
      {Item::sodiumNow, "200", ""},
      {Item::sodiumNow, "201", "Serum sodium is accepted from 90 to 200 mmol/l."},
      {Item::hours, "0.5", ""},
      {Item::hours, "0.4", "Hours since the start value: 0.5 to 24.",
       "For later days, use the value at the start of that day."},
      {Item::hours, "24.1", "Hours since the start value: 0.5 to 24."},
  };
  for (const Case& c : cases) {
    const auto refusal = refusalOf(c.item, readTypedNumber(c.line, typingRules));
    const std::string where = std::string(valueItem(c.item).name) + " «" + c.line + "»";
    if (*c.firstReason == '\0') {
      EXPECT_FALSE(refusal) << where;
      continue;
    }
    ASSERT_TRUE(refusal) << where;
    EXPECT_EQ((*refusal)[0], c.firstReason) << where;
    if (*c.secondReason != '\0') {
      EXPECT_EQ((*refusal)[1], c.secondReason) << where;
    }
  }
}

TEST(ValueItems, EachHasItsOwnEntryAndPrompt) {
  EXPECT_EQ(promptFor(valueItem(Item::serumSodium)), "Enter the serum sodium in mmol/l and press RETURN");
  EXPECT_EQ(promptFor(valueItem(Item::glucoseMmolL)), "Enter the glucose in mmol/l and press RETURN");
  EXPECT_EQ(promptFor(valueItem(Item::hours)), "Enter the hours since the start value and press RETURN");
  for (Item item :
       {Item::serumSodium, Item::glucoseMgDl, Item::glucoseMmolL, Item::serumOsmolality, Item::urineOsmolality,
        Item::urineSodium, Item::weight, Item::age, Item::startSodium, Item::sodiumNow, Item::hours}) {
    // The entry is typed at column 63 of the prompt's row.
    EXPECT_LE(promptFor(valueItem(item)).size(), 62u) << promptFor(valueItem(item));
    EXPECT_LT(valueItem(item).limits.lowest, valueItem(item).limits.highest);
  }
  EXPECT_EQ(valueItem(Item::startSodium).name, "sodium at the start");
  EXPECT_EQ(valueItem(Item::sodiumNow).name, "sodium now");
}

}  // namespace
}  // namespace lytes::sodium
