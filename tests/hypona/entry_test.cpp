// Typed values and single keys in hypona: refusals with their reasons, the
// keys each prompt takes, the ways out, and the keys typed ahead that a
// question bearing on safety drops.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hypona_runs.h"

namespace lytes::test {
namespace {

const std::string sodiumPrompt = "Enter the serum sodium in mmol/l and press RETURN";
const std::string sodiumReason = "Serum sodium is accepted from 90 to 200 mmol/l.";
const std::string expertReason = "If the value is real, it is outside this program: treat with an expert now.";

TEST(TypedSodium, IsRefusedWithItsReasonsUntilAValueWithinTheRangeIsTyped) {
  const Script start = keyWords("1");
  const std::vector<std::string> refused = {"89⏎", "201⏎", "abc⏎", "118,5⏎", "⏎", "-118⏎", "1e2⏎", "118.5.⏎"};
  Script script = start;
  int bells = 0;
  for (const std::string& line : refused) {
    script.then(keyWords(line));
    const ScriptedRun result = runHypona(script);
    const Screen& screen = result.screen;
    EXPECT_EQ(screen.bells(), ++bells) << line;
    EXPECT_EQ(trimmedRow(screen, 21), sodiumReason) << line;
    EXPECT_EQ(trimmedRow(screen, 22), expertReason) << line;
    EXPECT_EQ(trimmedRow(screen, 17), sodiumPrompt) << line;  // asked again, the refused line blanked
    EXPECT_EQ(screen.cursorRow(), 17);
    EXPECT_EQ(screen.cursorColumn(), 63);
    EXPECT_EQ(trimmedRow(screen, 3), "") << "no value line for a refused value";
  }
  script.then(keyWords("118.55⏎"));
  const ScriptedRun twoDecimals = runHypona(script);
  EXPECT_EQ(trimmedRow(twoDecimals.screen, 21), sodiumReason);
  EXPECT_EQ(trimmedRow(twoDecimals.screen, 22), "Type at most one decimal, e.g. 118.5.");

  // Once a value is taken, the reasons go.
  const ScriptedRun taken = runHypona(Script(script).then(keyWords("118.5⏎")));
  EXPECT_EQ(trimmedRow(taken.screen, 3), "serum sodium:                118.5 mmol/l");
  EXPECT_EQ(trimmedRow(taken.screen, 21), "");
  EXPECT_EQ(trimmedRow(taken.screen, 22), "");
  EXPECT_EQ(trimmedRow(taken.screen, 17), "Glucose in <1> mg/dl or <2> mmol/l ?");
}

TEST(TypedSodium, AHalfMillimoleIsKeptExactlyAsTyped) {
  // Every figure counted from 118.5: the targets, the ceilings and the plan.
  const ScriptedRun result = runHypona(keyWords("1 118.5⏎ 1 90⏎ Y 250⏎ 3 N · Y 450⏎ 60⏎ N 2 · · · 70⏎ M 50⏎ ·"));
  const Screen* emergency = lastTitled(result, "Hyponatremia - Severe Symptoms");
  ASSERT_NE(emergency, nullptr);
  EXPECT_EQ(trimmedRow(*emergency, 18), "150 ml 3% over 20 min; sodium at 20 min; up to 3 times until +5 (123.5).");
  EXPECT_EQ(trimmedRow(*emergency, 20), "Not better: 3% on, about +1 mmol/l per hour; stop at 128.5 at the latest.");
  const Screen* numbers = lastTitled(result, "Hyponatremia - Correction Limits");
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(trimmedRow(*numbers, 7), "By 24 h: no higher than 128.5 mmol/l. By 48 h: no higher than 136.5 mmol/l.");
  EXPECT_TRUE(endsAtFinalPrompt(result));
  EXPECT_EQ(trimmedRow(result.screen, 17), "5% glucose 10 ml/kg = 700 ml over 1 h: about -2.1 mmol/l by the formula.");
  EXPECT_EQ(trimmedRow(result.screen, 19), "Aim: back to 128.5 mmol/l or below. Sodium every 1-2 h while re-lowering.");
}

TEST(PatientEntries, RefuseWhatIsNotAnAdultsWeightOrAge) {
  const Script toEntries = keyWords("1 134⏎ 1 90⏎ Y 270⏎ 1 N 2 Y 300⏎ 20⏎ 1 · ·");
  struct Step {
    const char* keys;
    const char* firstReason;  // empty: no refusal
    const char* secondReason;
    int bells;
  };
  const Step steps[] = {
      {"29⏎", "Weight is accepted from 30 to 250 kg (adults).", "Weigh or estimate; type it in kg.", 1},
      {"251⏎", "Weight is accepted from 30 to 250 kg (adults).", "Weigh or estimate; type it in kg.", 2},
      {"31⏎", "", "", 2},
      {"Q", "", "", 3},
      {"M", "", "", 3},
      {"17⏎", "This program is for adults: child rules differ.", "Use a paediatric protocol.", 4},
      {"111⏎", "Age is accepted from 18 to 110 years.", "Check the value, then type it again.", 5},
  };
  Script script = toEntries;
  for (const Step& step : steps) {
    script.then(keyWords(step.keys));
    const ScriptedRun result = runHypona(script);
    EXPECT_EQ(result.screen.bells(), step.bells) << step.keys;
    EXPECT_EQ(trimmedRow(result.screen, 21), step.firstReason) << step.keys;
    EXPECT_EQ(trimmedRow(result.screen, 22), step.secondReason) << step.keys;
  }
  const ScriptedRun sex = runHypona(Script(toEntries).then(keyWords("29⏎ 251⏎ 31⏎ Q")));
  EXPECT_EQ(trimmedRow(sex.screen, 17), "Press <M> for a man or <F> for a woman :");
  EXPECT_EQ(trimmedRow(sex.screen, 3), "weight:                         31 kg");

  const ScriptedRun result = runHypona(Script(script).then(keyWords("50⏎ ·")));
  const Screen* numbers = lastTitled(result, "Hyponatremia - Correction Limits", "LIMITS");
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(trimmedRow(*numbers, 3), "31 kg, man, 50 years: total body water 18.6 l (0.6 x weight).");
  EXPECT_TRUE(endsAtFinalPrompt(result));
  EXPECT_EQ(trimmedRow(result.screen, 17), "5% glucose 10 ml/kg = 310 ml over 1 h: about -2.3 mmol/l by the formula.");
}

TEST(Keys, OnlyTheOfferedKeysAnswerAPromptAndFunctionKeysAreNeverEnter) {
  // "4" at the symptom class, "Q", an arrow and Enter at a Y/N question.
  const Script toSymptoms = keyWords("1 118⏎ 1 90⏎ Y 250⏎");
  const ScriptedRun symptoms = runHypona(Script(toSymptoms).type("4").key(keys::downArrow).enter());
  EXPECT_EQ(symptoms.screen.bells(), 3);
  EXPECT_EQ(trimmedRow(symptoms.screen, 23), "Press <1>, <2> or <3> for the symptom class :");
  EXPECT_EQ(titleOf(symptoms.screen), "Hyponatremia - Symptoms");

  const ScriptedRun question = runHypona(keyWords("1 118⏎ 1 90⏎ Q").key(keys::enter).key(keys::rightArrow));
  EXPECT_EQ(question.screen.bells(), 3);
  EXPECT_EQ(trimmedRow(question.screen, 17), "Is a measured serum osmolality available? (Y/N)");

  // At the first screen, a key not offered rings the bell.
  const ScriptedRun intro = runHypona(keyWords("3 x"));
  EXPECT_EQ(intro.screen.bells(), 2);
  EXPECT_EQ(trimmedRow(intro.screen, 23), "Press <1> new assessment, <2> check a correction under way, <M> Main Menu");
}

TEST(Keys, TheWaysOutStartTheMenuOrAFreshPass) {
  for (const char* keys : {"m",                          // at the first screen
                           "1 118⏎ 1 90⏎ Y 250⏎ 3 N M",  // at a continue prompt
                           "1 135⏎ 1 90⏎ m",             // the short prompt of the normal range
                           "2 Y 118⏎ 121⏎ 12⏎ N m"}) {   // the final prompt
    const ScriptedRun result = runHypona(keyWords(keys));
    EXPECT_TRUE(result.handedOverTo("orla")) << keys << "\n" << result.screen.dump();
  }
  // Any other key at a closing prompt begins the pass again in this run, with
  // nothing left of the last one: no sodium on the value screen, no start
  // value, sodium now or hours on the check's.
  struct Again {
    const char* keys;
    const char* title;
  };
  const Again agains[] = {
      {"1 135⏎ 1 90⏎ R 1", "Serum Sodium"},
      {"2 Y 118⏎ 121⏎ 12⏎ N R 2 Y", "Sodium - Correction Check"},
      {"2 Y 118⏎ 121⏎ 12⏎ N ⏎ 2 Y", "Sodium - Correction Check"},
  };
  for (const Again& again : agains) {
    const ScriptedRun result = runHypona(keyWords(again.keys));
    EXPECT_TRUE(result.ranOut()) << again.keys << "\n" << result.screen.dump();
    EXPECT_EQ(titleOf(result.screen), again.title) << again.keys;
    // The value lines.
    for (int row = 3; row <= 8; ++row) EXPECT_EQ(trimmedRow(result.screen, row), "") << again.keys << " row " << row;
    EXPECT_EQ(result.screen.cursorRow(), 17) << again.keys << ": waiting for the first value";
    const auto atTheIntroduction = [](const Screen& screen) {
      return trimmedRow(screen, 23) == "Press <1> new assessment, <2> check a correction under way, <M> Main Menu";
    };
    EXPECT_EQ(std::ranges::count_if(result.atKeys, atTheIntroduction), 2) << again.keys;
  }
  // "X" or "x" at a continue prompt goes on, here to the urine question.
  for (const char* key : {"x", "X"}) {
    const ScriptedRun goesOn = runHypona(keyWords("1 118⏎ 1 90⏎ Y 250⏎ 3 N").type(key));
    EXPECT_EQ(trimmedRow(goesOn.screen, 17), "Are urine osmolality and sodium results available? (Y/N)") << key;
  }
}

TEST(TypedAhead, KeysTypedBeforeASafetyQuestionIsShownAreDropped) {
  // "N" typed ahead while the osmolality question was not yet shown would
  // have answered it; so would "3" the symptom class, and "N" the risk.
  struct Question {
    const char* before;
    const char* ahead;
    const char* prompt;
    int row;
  };
  const Question questions[] = {
      {"1 118⏎ 1 90⏎", "N", "Is a measured serum osmolality available? (Y/N)", 17},
      {"1 118⏎ 1 90⏎ Y 250⏎", "3", "Press <1>, <2> or <3> for the symptom class :", 23},
      {"1 118⏎ 1 90⏎ Y 250⏎ 1", "N", "Is any of these present, or not known? (Y/N)", 22},
      {"1 118⏎ 1 90⏎ Y 285⏎", "Y", "Subtract urea and ethanol (mmol/l). Result below 275? (Y/N)", 22},
      {"1 118⏎ 1 90⏎ N", "N", "Mannitol, irrigation fluid, contrast, or very high lipids or protein? (Y/N)", 17},
      {"1 118⏎ 1 90⏎ N Y ·", "Y", "Severe symptoms now (vomiting, seizures, coma)? (Y/N)", 17},
      {"1 134⏎ 1 90⏎ Y 270⏎ 3", "N", "Are the symptoms still put down to the low sodium? (Y/N)", 22},
      {"1 118⏎ 1 90⏎ Y 250⏎ 1 N 2 Y 450⏎ 20⏎", "2",
       "Press <1> reduced, <2> normal, <3> expanded (oedema, ascites) :", 23},
      {"2", "Y", "Is this within the first 24 h of treatment? (Y/N)", 17},
  };
  for (const Question& question : questions) {
    const ScriptedRun result = runHypona(keyWords(question.before).typeAhead(question.ahead));
    EXPECT_EQ(result.discarded, keysOf(question.ahead)) << question.prompt;
    EXPECT_TRUE(result.ranOut());
    EXPECT_EQ(trimmedRow(result.screen, question.row), question.prompt) << result.screen.dump();
  }
  // Keys typed at a prompt that is shown are answers, as ever.
  const ScriptedRun answered = runHypona(keyWords("1 118⏎ 1 90⏎ N"));
  EXPECT_TRUE(answered.discarded.empty());
  EXPECT_EQ(trimmedRow(answered.screen, 17),
            "Mannitol, irrigation fluid, contrast, or very high lipids or protein? (Y/N)");
}

TEST(Widths, TheWidestValuesKeepEveryLineWithin79Columns) {
  const char* const passes[] = {
      "1 134.9⏎ 1 90⏎ Y 450⏎ Y 3 Y N · Y 1499.9⏎ 399.9⏎ N 2 · · · 249.9⏎ F 109.9⏎ ·",
      "1 124.9⏎ 2 5.9⏎ N N 2 Y · Y 1499.9⏎ 399.9⏎ Y · · 249.9⏎ F 109.9⏎ ·",
      "2 Y 134.9⏎ 199.9⏎ Y 23.9⏎ N · 249.9⏎ F 109.9⏎",
      "1 199.9⏎ 1 100⏎ Y 2 Y 1499.9⏎ · · 249.9⏎ F 109.9⏎",
      "1 199.9⏎ 2 5.5⏎ Y 1 Y 299.9⏎ · · 249.9⏎ M 109.9⏎",
  };
  for (const char* keys : passes) {
    const ScriptedRun result = runHypona(keyWords(keys));
    EXPECT_TRUE(endsAtFinalPrompt(result)) << keys;
    EXPECT_EQ(result.screen.bells(), 0) << keys;
    for (const Screen& screen : screensOf(result)) {
      for (int row = 1; row <= 23; ++row) EXPECT_EQ(screen.at(row, 80), ' ') << keys << ", row " << row;
      EXPECT_EQ(trimmedRow(screen, 24), "") << keys;
    }
  }
  // The longest lines: the numbers' and the check's row 20, at 79 columns.
  const ScriptedRun numbers = runHypona(keyWords(passes[0]));
  const Screen* limits = lastTitled(numbers, "Hyponatremia - Correction Limits", "LIMITS");
  ASSERT_NE(limits, nullptr);
  EXPECT_EQ(trimmedRow(*limits, 20), "Urine over about 100 ml/h, or near 144.9 early: stop 3%; desmopressin? (expert)");
  EXPECT_EQ(trimmedRow(*limits, 20).size(), 79u);
  const ScriptedRun overTheLimit = runHypona(keyWords(passes[2]));
  const Screen* check = lastTitled(overTheLimit, "Sodium - Correction Check", "Ceiling:");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(trimmedRow(*check, 20).size(), 79u);
}

}  // namespace
}  // namespace lytes::test
