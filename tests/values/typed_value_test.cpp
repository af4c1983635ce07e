// The description of a typed value: its limits at their precision, the
// typing rules of the one reader, its prompt, its refusal lines and its
// value line.
#include "typed_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lytes::test {
namespace {

TEST(ValueLimits, HoldTheirBoundsAsIncludedOrExcludedAtTheirPrecision) {
  const ValueLimits inclusive{.lowest = 90, .highest = 134.9};
  const ValueLimits exclusive{.lowest = 36, .highest = 96, .lowestIncluded = false, .highestIncluded = false};
  // hypok's pH: above the float bound 7.44, up to 8.5, in single precision.
  const ValueLimits alkalemia{.lowest = static_cast<float>(7.44),
                              .highest = 8.5f,
                              .lowestIncluded = false,
                              .precision = Precision::singlePrecision};
  const ValueLimits alkalemiaInDouble{.lowest = static_cast<float>(7.44), .highest = 8.5f, .lowestIncluded = false};
  struct Case {
    const char* label;
    const ValueLimits& limits;
    double value;
    bool within;
    bool below;
  };
  const Case cases[] = {
      {"lowest included", inclusive, 90, true, false},
      {"highest included", inclusive, 134.9, true, false},
      {"just below", inclusive, 89.9, false, true},
      {"just above", inclusive, 135, false, false},
      {"the next double above 134.9", inclusive, std::nextafter(134.9, 200.0), false, false},
      {"lowest excluded", exclusive, 36, false, true},
      {"highest excluded", exclusive, 96, false, false},
      {"between", exclusive, 37, true, false},
      {"the pH bound itself", alkalemia, 7.44, false, true},
      {"7.4400001 is the float 7.44: refused", alkalemia, 7.4400001, false, true},
      {"7.4400003 rounds to the next float: taken", alkalemia, 7.4400003, true, false},
      {"7.45", alkalemia, 7.45, true, false},
      {"8.5 included", alkalemia, 8.5, true, false},
      {"8.5000001 is the float 8.5", alkalemia, 8.5000001, true, false},
      {"in double precision 7.4400001 would be taken", alkalemiaInDouble, 7.4400001, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withinLimits(c.value, c.limits), c.within) << c.label;
    EXPECT_EQ(belowLimits(c.value, c.limits), c.below) << c.label;
  }
}

constexpr RefusalLines sodiumLines = {"Serum sodium is accepted from 90 to 200 mmol/l.", "Treat with an expert."};
constexpr RefusalLines childLines = {"For adults.", "Use a paediatric protocol."};
const TypedValue sodium{.name = "serum sodium",
                        .unit = "mmol/l",
                        .limits = {.lowest = 90, .highest = 200},
                        .typing = {.signAllowed = false, .mostDecimals = 1},
                        .refusal = sodiumLines,
                        .row = 3};
const TypedValue age{.name = "age",
                     .unit = "years",
                     .limits = {.lowest = 18, .highest = 110},
                     .typing = {.signAllowed = false, .mostDecimals = 1},
                     .refusal = {"Age is accepted from 18 to 110 years.", "Check it."},
                     .refusalBelow = childLines};

TEST(TypedValue, ReadsByItsTypingRules) {
  struct Case {
    const char* line;
    TypingRules rules;
    std::optional<double> value;
    TypedProblem problem;
  };
  const TypingRules anyNumber{};
  const TypingRules oneDecimal{.signAllowed = false, .mostDecimals = 1};
  const Case cases[] = {
      {" 118.5 ", oneDecimal, 118.5, TypedProblem::none},
      {"118.55", oneDecimal, std::nullopt, TypedProblem::tooManyDecimals},
      {"118.55", anyNumber, 118.55, TypedProblem::none},
      {"-5", oneDecimal, std::nullopt, TypedProblem::notANumber},
      {"+5", oneDecimal, std::nullopt, TypedProblem::notANumber},
      {"-5", anyNumber, -5, TypedProblem::none},
      {"118.55a", oneDecimal, std::nullopt, TypedProblem::notANumber},
      {"3,2", anyNumber, std::nullopt, TypedProblem::notANumber},
      {"", anyNumber, std::nullopt, TypedProblem::notANumber},
      {"7.", {.signAllowed = false, .mostDecimals = 0}, 7, TypedProblem::none},
      {"7.5", {.signAllowed = false, .mostDecimals = 0}, std::nullopt, TypedProblem::tooManyDecimals},
  };
  for (const Case& c : cases) {
    const TypedNumber typed = readTypedNumber(c.line, c.rules);
    EXPECT_EQ(typed.value, c.value) << "«" << c.line << "»";
    EXPECT_EQ(typed.problem, c.problem) << "«" << c.line << "»";
  }
  EXPECT_EQ(readTypedValue("-5", sodium).problem, TypedProblem::notANumber);
}

TEST(TypedValue, RefusesWithItsOwnLinesAndAcceptsWithinItsLimits) {
  constexpr std::string_view decimals = "At most one decimal.";
  struct Case {
    const TypedValue& value;
    const char* line;
    std::optional<RefusalLines> refusal;
  };
  const Case cases[] = {
      {sodium, "90", std::nullopt},  {sodium, "200", std::nullopt},
      {sodium, "89.9", sodiumLines}, {sodium, "200.1", sodiumLines},
      {sodium, "abc", sodiumLines},  {sodium, "118.55", RefusalLines{sodiumLines[0], decimals}},
      {age, "17.9", childLines},     {age, "110.1", age.refusal},
  };
  for (const Case& c : cases) {
    const TypedNumber typed = readTypedValue(c.line, c.value);
    EXPECT_EQ(refusalOf(c.value, typed, decimals), c.refusal) << c.value.name << " «" << c.line << "»";
    EXPECT_EQ(accepts(c.value, typed), !c.refusal) << c.value.name << " «" << c.line << "»";
  }
}

TEST(TypedValue, PromptNamesItsUnitUnlessItSaysNot) {
  EXPECT_EQ(promptFor(sodium), "Enter the serum sodium in mmol/l and press RETURN");
  TypedValue ph{.name = "serum pH", .unit = " ", .limits = {5.5, 8.5}, .unitInPrompt = false};
  EXPECT_EQ(promptFor(ph), "Enter the serum pH and press RETURN");
}

// The number stands in columns 30 to 34 (or runs on past them, never cut).
TEST(ValueLine, PadsTheNameTo29AndRightAlignsTheNumberIn5) {
  struct Case {
    const char* name;
    const char* number;
    const char* unit;
    const char* line;
  };
  const Case cases[] = {
      {"serum sodium", "118", "mmol/l", "serum sodium:                  118 mmol/l"},
      {"measured serum potassium", " .5", "meq/l", "measured serum potassium:       .5 meq/l"},
      {"serum pH", " 7.50", " ", "serum pH:                     7.50  "},
      {"urine potassium concentration", " 150", "meq/l", "urine potassium concentration:   150 meq/l"},
      {"weight", "123456", "kg", "weight:                      123456 kg"},
  };
  for (const Case& c : cases) EXPECT_EQ(valueLine(c.name, c.number, c.unit), c.line) << c.name;
}

}  // namespace
}  // namespace lytes::test
