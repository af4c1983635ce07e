#include "numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace lytes::test {
namespace {

struct TextCase {
  float value;
  const char* text;
};

TEST(NumberText, FollowsTheOneRule) {
  const TextCase cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {0.5f, " .5"},
      {-0.25f, "-.25"},
      {4530.0f, " 4530"},
      {177.8f, " 177.8"},
      {7.0f, " 7"},
      {1750.0f, " 1750"},
      {0.1f, " .1"},
      {5.0499992f, " 5.049999"},
      {-5.3f, "-5.3"},
      {3.2f, " 3.2"},
      {7.45f, " 7.45"},
      {12500.0f, " 12500"},
      {1234567.0f, " 1234567"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {0.001f, " .001"},
      {0.00001f, " 1E-05"},
      {68.18182f, " 68.18182"},
      {1.0f / 3.0f, " .3333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << "value " << c.value;
}

TEST(NumberText, KeepsEachFormsLeadingZeroSignAndExponent) {
  struct Case {
    double value;
    const char* figure;    // volres, hypok and hyperk on their screens
    const char* bare;      // volres in a sentence and in its record
    const char* sentence;  // hypona, and a potassium program's refusal
  };
  const Case cases[] = {
      {0, " 0", "0", "0"},
      {-0.0, " 0", "0", "0"},
      {0.5, " .5", ".5", "0.5"},
      {-0.25, "-.25", "-.25", "-0.25"},
      {4530, " 4530", "4530", "4530"},
      {152.4, " 152.4", "152.4", "152.4"},
      {static_cast<float>(7.44), " 7.44", "7.44", "7.44"},
      {12345678, " 1.234568E+07", "1.234568E+07", "1.234568e+07"},
      {0.00001, " 1E-05", "1E-05", "1e-05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numberText(c.value, figureForm), c.figure) << c.value;
    EXPECT_EQ(numberText(c.value, bareFigureForm), c.bare) << c.value;
    EXPECT_EQ(numberText(c.value, sentenceForm), c.sentence) << c.value;
  }
}

TEST(NumberText, PaddedToAtLeastFiveCharacters) {
  EXPECT_EQ(paddedNumberText(165.0f), "  165");
  EXPECT_EQ(paddedNumberText(177.8f), " 177.8");
  EXPECT_EQ(paddedNumberText(500.0f), "  500");
  EXPECT_EQ(paddedNumberText(1500.0f), " 1500");
  EXPECT_EQ(paddedNumberText(12500.0f), " 12500");
}

struct ValueCase {
  const char* text;
  double value;
};

TEST(NumericValue, ReadsTheNumberAtTheStart) {
  const ValueCase cases[] = {
      {"3.5", 3.5}, {"   68", 68},  {"  68", 68},           {"abc", 0},   {"", 0},    {"3.5abc", 3.5}, {"-", 0},
      {".", 0},     {"+2", 2},      {"-5.3", -5.3},         {".5", 0.5},  {"5.", 5},  {"007", 7},      {"1 2", 1},
      {"--1", 0},   {"3.5.1", 3.5}, {"12345678", 12345678}, {"0.1", 0.1}, {"\t4", 4}, {"x5", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << "text «" << c.text << "»";
}

TEST(NumericValue, IsTakenAtDoublePrecision) {
  EXPECT_NE(numericValue("5.0000001"), 5.0);
  EXPECT_EQ(static_cast<float>(numericValue("5.0000001")), 5.0f);
}

TEST(TypedNumber, WholeTextMustBeANumber) {
  EXPECT_TRUE(readTypedNumber("5").value.has_value());
  EXPECT_TRUE(readTypedNumber(" 7.37 ").value.has_value());
  EXPECT_TRUE(readTypedNumber("-.5").value.has_value());
  EXPECT_FALSE(readTypedNumber("").value.has_value());
  EXPECT_FALSE(readTypedNumber("abc").value.has_value());
  EXPECT_FALSE(readTypedNumber("5abc").value.has_value());
  EXPECT_FALSE(readTypedNumber(".").value.has_value());
  EXPECT_FALSE(readTypedNumber("-").value.has_value());
}

TEST(TypedNumber, OnlyALineThatIsOneNumberHasAValue) {
  const ValueCase numbers[] = {{"3.2", 3.2}, {" 3.2 ", 3.2}, {"-5.3", -5.3}, {"+2", 2},
                               {".5", 0.5},  {"5.", 5},      {"007", 7},     {"40.5", 40.5}};
  for (const auto& c : numbers) EXPECT_EQ(readTypedNumber(c.text).value, c.value) << "text «" << c.text << "»";
  for (const char* text : {"3,2", "1e3", "3.2abc", "3.2.1", "0x10", "", "   ", "40,5", "3 2", ".", "+", "- 3"})
    EXPECT_EQ(readTypedNumber(text).value, std::nullopt) << "text «" << text << "»";
}

TEST(Rounding, ThresholdIs0495) {
  EXPECT_EQ(roundAt495(3.49f), 3.0f);
  EXPECT_EQ(roundAt495(3.5f), 4.0f);
  EXPECT_EQ(roundAt495(125.25f), 125.0f);
  EXPECT_EQ(roundAt495(112.5f), 113.0f);
  EXPECT_EQ(roundAt495(0.44f), 0.0f);
  EXPECT_EQ(roundAt495(5.0f), 5.0f);
  // Just below a power of two, and just below zero: x + 1 would round up.
  EXPECT_EQ(roundAt495(7.9999995f), 8.0f);
  EXPECT_EQ(roundAt495(2047.99988f), 2048.0f);
  EXPECT_EQ(roundAt495(-6.4e-10f), 0.0f);
}

TEST(Rounding, ToOneDecimal) {
  EXPECT_EQ(numberText(roundTenthAt495(3.36f)), " 3.4");
  EXPECT_EQ(numberText(roundTenthAt495(3.46f)), " 3.5");
  EXPECT_EQ(numberText(roundTenthAt495(5.0499992f)), " 5.1");
  EXPECT_EQ(numberText(roundTenthAt495(5.04f)), " 5");
  EXPECT_EQ(numberText(roundTenthAt495(-5.28f)), "-5.3");
  // Just below a tenth, where x + 0.1 would round up past the next one.
  EXPECT_EQ(numberText(roundTenthAt495(31.999998f)), " 32");
  EXPECT_EQ(numberText(roundTenthAt495(-2e-9f)), " 0");
}

TEST(Rounding, CutToOneDecimalAlwaysGoesDown) {
  EXPECT_EQ(numberText(cutToOneDecimal(93.98f)), " 93.9");
  EXPECT_EQ(numberText(cutToOneDecimal(177.8f)), " 177.8");
}

}  // namespace
}  // namespace lytes::test
