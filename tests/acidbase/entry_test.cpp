// The entries of acidbase and the keys of its prompts: refusals of a typed
// value and why, the unit checks of the pCO2 and the albumin, the Henderson
// check at its edges, the keys the introduction and the questions refuse,
// Esc's way back and the endings of the final prompt.
#include <gtest/gtest.h>

#include <string>

#include "acidbase_runs.h"

namespace lytes::test {
namespace {

const std::string pHRefusal = "The pH is accepted from 6.5 to 8.";
const std::string pHRefusalWhy = "If it is real, it is outside this program: treat with an expert now.";
const std::string unitChoice = "pCO2 in <1> mmHg or <2> kPa ?";

std::string rowAt(const ScriptedRun& result, std::size_t key, int row) { return trimmedRow(result.atKeys.at(key), row); }

TEST(Entry, RefusesAPhOutsideItsRangeOrNotANumberUntilOneIsAccepted) {
  const ScriptedRun result = runAcidbase(keyWords("1 6.4⏎ 8.1⏎ 7,40⏎ ⏎ -7.4⏎ 7.4055⏎ 7.40⏎"));
  ASSERT_TRUE(result.ranOut());
  // Five refusals for the range or the form, one for the decimals.
  EXPECT_EQ(result.screen.bells(), 6);
  // After "6.4⏎": the reasons on rows 21 and 22, the prompt again on row 17.
  const auto afterLine = [&](int lines) {
    int seen = 0;
    const std::vector<Key> keys = keyWords("1 6.4⏎ 8.1⏎ 7,40⏎ ⏎ -7.4⏎ 7.4055⏎ 7.40⏎").keys();
    for (std::size_t key = 0; key < keys.size(); ++key)
      if (keys[key] == keys::enter && ++seen == lines) return key + 1;
    return keys.size();
  };
  for (int line = 1; line <= 5; ++line) {
    EXPECT_EQ(rowAt(result, afterLine(line), 21), pHRefusal) << line;
    EXPECT_EQ(rowAt(result, afterLine(line), 22), pHRefusalWhy) << line;
    EXPECT_EQ(rowAt(result, afterLine(line), 17), "Enter the pH and press RETURN") << line;
  }
  EXPECT_EQ(rowAt(result, afterLine(6), 21), pHRefusal);
  EXPECT_EQ(rowAt(result, afterLine(6), 22), "Type at most three decimals, e.g. 7.385.");
  EXPECT_EQ(trimmedRow(result.screen, 21), "");
  EXPECT_EQ(trimmedRow(result.screen, 22), "");
  EXPECT_EQ(trimmedRow(result.screen, 3), "pH:                           7.40");
  EXPECT_EQ(trimmedRow(result.screen, 17), unitChoice);
}

TEST(Entry, ConfirmsAnUnlikelyPco2UnitAndGoesBackToTheChoiceOnZero) {
  const ScriptedRun result = runAcidbase(keyWords("1 7.40⏎ 1 5.3⏎ N 2 40⏎ 0⏎ 2 16⏎ N 2 5.3⏎ 24⏎"));
  ASSERT_TRUE(result.ranOut());
  EXPECT_TRUE(rowShown(result, "Blood Gas - Arterial", 17, "Below 15 mmHg (2 kPa). Is the unit mmHg? (Y/N)"));
  EXPECT_TRUE(rowShown(result, "Blood Gas - Arterial", 21, "pCO2 in kPa is accepted from 0.7 to 26.6."));
  EXPECT_TRUE(rowShown(result, "Blood Gas - Arterial", 22, "For mmHg go back: type 0 to choose the unit again."));
  EXPECT_TRUE(rowShown(result, "Blood Gas - Arterial", 17, "Above 15 kPa (112.5 mmHg). Is the unit kPa? (Y/N)"));
  EXPECT_EQ(result.screen.bells(), 1);
  // 5.3 kPa fits with HCO3 24 and pH 7.40: the primary screen follows.
  EXPECT_EQ(titleOf(result.screen), "Acid-Base - Primary Disorder");
  EXPECT_EQ(trimmedRow(result.screen, 4), "pCO2:                          5.3 kPa (= 39.8 mmHg)");
  EXPECT_EQ(trimmedRow(result.screen, 6), "Check: 24 x pCO2 (mmHg) / HCO3 = H+ 39.8 nmol/l = pH 7.40; typed 7.40.");
}

TEST(Entry, ConfirmsAnUnlikelyAlbuminUnit) {
  const ScriptedRun result =
      runAcidbase(keyWords("1 7.4⏎ 1 40⏎ 24⏎ · Y 140⏎ 104⏎ 4.2⏎ Y 1 3.5⏎ 0⏎ 1 8⏎ N 2 35⏎ 0⏎ 2 3.5⏎"));
  ASSERT_TRUE(result.ranOut());
  const std::string gap = "Acid-Base - Anion Gap";
  EXPECT_TRUE(rowShown(result, gap, 21, "Albumin in g/l is accepted from 5 to 70."));
  EXPECT_TRUE(rowShown(result, gap, 22, "For g/dl go back: type 0 to choose the unit again."));
  EXPECT_TRUE(rowShown(result, gap, 17, "Below 10 g/l (1 g/dl). Is the unit g/l? (Y/N)"));
  EXPECT_TRUE(rowShown(result, gap, 21, "Albumin in g/dl is accepted from 0.5 to 7."));
  EXPECT_EQ(trimmedRow(result.screen, 6), "albumin:                       3.5 g/dl (= 35 g/l)");
  EXPECT_EQ(trimmedRow(result.screen, 9), "Albumin-corrected (+0.25 per g/l below 40): 13.3 mmol/l.");
  EXPECT_EQ(trimmedRow(result.screen, 12), "Raised anion gap: a high anion gap acidosis.");
}

// The Henderson check decides on the difference shown: 0.03 fits, 0.04 is
// asked, 0.10 is asked, 0.11 is refused.
struct Check {
  const char* pH;
  const char* shownAfter;  // the title of the screen after the HCO3, or the question
};

TEST(Entry, DecidesTheHendersonCheckOnTheDifferenceShown) {
  const Check checks[] = {{"7.434", "Acid-Base - Primary Disorder"},
                          {"7.435", "They fit poorly (0.04 apart). Same sample, typed right? (Y/N)"},
                          {"7.296", "They fit poorly (0.10 apart). Same sample, typed right? (Y/N)"},
                          {"7.295", "pH 7.295 does not fit pCO2 and HCO3: they give pH 7.40."}};
  for (const Check& check : checks) {
    const ScriptedRun result = runAcidbase(keyWords(std::string("1 ") + check.pH + "⏎ 1 40⏎ 24⏎"));
    ASSERT_TRUE(result.ranOut());
    const bool shown = titleOf(result.screen) == check.shownAfter || trimmedRow(result.screen, 17) == check.shownAfter ||
                       trimmedRow(result.screen, 21) == check.shownAfter;
    EXPECT_TRUE(shown) << check.pH << "\n" << result.screen.dump();
  }
}

TEST(Entry, AfterARefusedCheckTheThreeValuesAreTypedAgainFromThePh) {
  const ScriptedRun result = runAcidbase(keyWords("1 7.4⏎ 1 40⏎ 34⏎"));
  ASSERT_TRUE(result.ranOut());
  EXPECT_EQ(result.screen.bells(), 1);
  for (int row = 3; row <= 5; ++row) EXPECT_EQ(trimmedRow(result.screen, row), "") << row;
  EXPECT_EQ(trimmedRow(result.screen, 6), "Check: 24 x pCO2 (mmHg) / HCO3 = H+ 28.2 nmol/l = pH 7.55; typed 7.40.");
  EXPECT_EQ(trimmedRow(result.screen, 17), "Enter the pH and press RETURN");
  EXPECT_EQ(trimmedRow(result.screen, 21), "pH 7.40 does not fit pCO2 and HCO3: they give pH 7.55.");
}

TEST(Keys, TheIntroductionRefusesOtherKeysAndMLeavesForTheMenuWithoutABlock) {
  KeptBlocks record;
  const ScriptedRun result = runAcidbase(keyWords("3 Q M"), &record);
  EXPECT_TRUE(result.handedOverTo("orla"));
  EXPECT_EQ(result.screen.bells(), 2);
  EXPECT_TRUE(record.blocks.empty());
}

TEST(Keys, AQuestionRefusesOtherKeysWithTheBell) {
  const ScriptedRun result = runAcidbase(keyWords("1 7.4⏎ 1 40⏎ 24⏎ · Q"));
  ASSERT_TRUE(result.ranOut());
  EXPECT_EQ(result.screen.bells(), 1);
  EXPECT_EQ(trimmedRow(result.screen, 17), "Are sodium and chloride results from the same time available? (Y/N)");
}

TEST(Keys, MAtAContinueAfterThePrimaryScreenWritesTheBlockThenStartsTheMenu) {
  KeptBlocks record;
  const ScriptedRun result = runAcidbase(keyWords("1 7.4⏎ 1 40⏎ 24⏎ M"), &record);
  EXPECT_TRUE(result.handedOverTo("orla"));
  ASSERT_EQ(record.blocks.size(), 1u);
  EXPECT_EQ(factOf(record.blocks.front(), "primary disorder"), "none");
  EXPECT_EQ(factOf(record.blocks.front(), "disorders"), "");
}

TEST(Keys, TheFinalPromptHandsOverOnlyWhenItOffersTo) {
  // A4 ends at a low potassium: "k" starts hypok.
  const char* lowPotassium =
      "1 7.29⏎ 1 30⏎ 14⏎ · Y 139⏎ 115⏎ 3.1⏎ Y 2 4.1⏎ · · Y 0.2⏎ 1 90⏎ · Y 45⏎ 30⏎ 110⏎ Y 5.2⏎ Y 420⏎ 1 200⏎ N · · k";
  EXPECT_TRUE(runAcidbase(keyWords(lowPotassium)).handedOverTo("hypok"));
  // A24 offers none: "K" repeats the pass.
  const ScriptedRun repeated = runAcidbase(keyWords("1 7.36⏎ 1 40⏎ 22.1⏎ · Y 140⏎ 106⏎ 4.0⏎ Y 1 40⏎ · · K"));
  ASSERT_TRUE(repeated.ranOut());
  EXPECT_EQ(titleOf(repeated.screen), introTitle);
}

TEST(Keys, EscAsksTheWayBackAndYesLeavesWithoutABlockBeforeTheConclusion) {
  KeptBlocks record;
  const ScriptedRun result =
      runAcidbase(keyWords("1 7.4⏎").key(keys::escape).type("N").key(keys::escape).type("Y"), &record);
  EXPECT_TRUE(result.handedOverTo("orla"));
  ASSERT_FALSE(result.questions.empty());
  EXPECT_EQ(result.questions.front().text, backToMenuQuestion);
  EXPECT_TRUE(record.blocks.empty());
}

TEST(Keys, ARepeatStartsAFreshPassWithNoValueOfTheLast) {
  // A17 to its final prompt, then a second pass: the new gas screen shows
  // none of the last pass's values.
  const ScriptedRun result =
      runAcidbase(keyWords("1 7.4⏎ 1 40⏎ 24⏎ · Y 140⏎ 104⏎ 4.2⏎ Y 1 40⏎ · · 2 7.31⏎"));
  ASSERT_TRUE(result.ranOut());
  EXPECT_EQ(titleOf(result.screen), "Blood Gas - Venous");
  EXPECT_EQ(trimmedRow(result.screen, 3), "pH:                           7.31");
  for (int row = 4; row <= 16; ++row) EXPECT_EQ(trimmedRow(result.screen, row), "") << row;
}

}  // namespace
}  // namespace lytes::test
