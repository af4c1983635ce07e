// The pass of hyperk: the measured potassium, its confirmation when it is
// within the normal range, the normal-range statement, the short repeat
// prompt, and passes repeated many times in one run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hyperk_runs.h"

namespace lytes::test {
namespace {

const std::string confirmation = "Is this correct? (Y/N)";

std::string potassiumLine(const std::string& value) {
  return "measured serum potassium:" + std::string(4, ' ') + value + " meq/l";
}

TEST(Pass, PotassiumOfFiveOrBelowIsConfirmedAndAboveFiveAsksTheEcg) {
  struct Case {
    const char* typed;  // entries, the last one accepted
    const char* shownAs;  // on the value line; empty when above normal
    int bells;
  };
  const Case cases[] = {
      {"0.1", "   .1", 0},       {"5", "    5", 0},  {"5.0000001", "    5", 0}, {"4.99", " 4.99", 0},
      {"0.09\r0.1", "   .1", 1}, {"5.01", "", 0},    {"10", "", 0},             {"10.01\rabc\r10", "", 2},
  };
  for (const Case& c : cases) {
    const Script entry = Script(c.typed).enter();
    const auto result = runHyperk(entry);
    const Screen& screen = result.screen;
    EXPECT_TRUE(result.ranOut()) << c.typed;
    EXPECT_EQ(screen.bells(), c.bells) << c.typed;
    if (*c.shownAs) {
      EXPECT_EQ(trimmedRow(screen, 3), potassiumLine(c.shownAs)) << c.typed;
      EXPECT_EQ(screen.row(20), rowWith("", 1, confirmation)) << c.typed;
      EXPECT_EQ(screen.cursorRow(), 20) << c.typed;
      EXPECT_EQ(screen.cursorColumn(), 24) << c.typed;
    } else {
      // Under the typed value, nothing else on the screen yet.
      EXPECT_EQ(screen.row(21), rowWith("", 1, ecgQuestion)) << c.typed;
      EXPECT_EQ(screen.cursorRow(), 21) << c.typed;
      EXPECT_EQ(screen.cursorColumn(), 68) << c.typed;
      EXPECT_EQ(screen.text(20, 1, static_cast<int>(potassiumPrompt.size())), potassiumPrompt) << c.typed;
      for (int row = 2; row <= 24; ++row) {
        if (row == 20 || row == 21) continue;
        EXPECT_EQ(trimmedRow(screen, row), "") << c.typed << " row " << row;
      }
    }
  }
}

TEST(Ecg, OnlyYNAndEAnswerAndNoChangesBelow65LeadsToTheCausesScreen) {
  const Script asked("5.01\r");
  const auto result = runHyperk(Script(asked).type("x1\rn"));
  EXPECT_EQ(result.screen.bells(), 3);
  const ScreenLines lines = loadScreenFile("Highk-rd.scr", packageScreens());
  EXPECT_EQ(result.screen.row(3), rowWith(lines[2], 16, "(Y/N)"));
  EXPECT_EQ(result.screen.cursorRow(), 3);
  EXPECT_EQ(result.screen.cursorColumn(), 22);
  for (int row : {1, 2, 4, 12, 21, 22}) EXPECT_EQ(result.screen.row(row), rowWith(lines[row - 1], 1, "")) << row;
  EXPECT_EQ(trimmedRow(result.screen, 24), "");
  for (const char* key : {"N", "n", "E", "e", "Y", "y"})
    EXPECT_EQ(runHyperk(Script(asked).type(key)).screen.bells(), 0) << key;
}

TEST(Pass, PotassiumIsTypedOnRow20AfterThePromptAndStoredAsItsNumberText) {
  const auto result = runHyperk(Script("5.0000001\r"));
  EXPECT_TRUE(isPassStart(result.atKeys[0]));
  // Typed right after the prompt, then covered by the blanks of the
  // confirmation; the value line shows the stored 5.
  EXPECT_EQ(result.atKeys[9].text(20, 61, 9), "5.0000001");
  EXPECT_EQ(result.screen.text(20, 61, 9), "         ");
  EXPECT_EQ(trimmedRow(result.screen, 3), potassiumLine("    5"));
}

TEST(Confirmation, OtherKeysRingAndNoBeginsANewPass) {
  const Script typed("4.5\r");
  const Script refused = Script(typed).type("x").enter();
  const auto result = runHyperk(Script(refused).type("n"));
  EXPECT_EQ(screenAfter(result, refused).bells(), 2);
  EXPECT_EQ(screenAfter(result, refused).row(20), rowWith("", 1, confirmation));
  EXPECT_EQ(trimmedRow(screenAfter(result, refused), 3), potassiumLine("  4.5"));
  EXPECT_TRUE(isPassStart(result.screen));
}

TEST(Confirmation, YesStatesTheNormalRangeAndEndsWithTheShortRepeatPrompt) {
  const auto result = runHyperk(Script("4.5\rY"));
  const Screen& screen = result.screen;
  EXPECT_EQ(trimmedRow(screen, 15), "The serum potassium concentration is within the normal range.");
  EXPECT_EQ(trimmedRow(screen, 16), "The patient is not hyperkalemic.");
  EXPECT_EQ(trimmedRow(screen, 3), potassiumLine("  4.5"));
  // Printed over the confirmation, with its line ended.
  EXPECT_EQ(screen.row(20), rowWith("", 1, repeatPrompt));
  EXPECT_EQ(screen.cursorRow(), 20);
  EXPECT_EQ(screen.cursorColumn(), 49);
  EXPECT_EQ(screen.bells(), 0);
  for (int row : {2, 4, 14, 17, 21, 22, 23, 24}) EXPECT_EQ(trimmedRow(screen, row), "") << row;
}

TEST(ShortRepeatPrompt, MStartsTheMenuAndEveryOtherKeyBeginsANewPass) {
  const Script normal("4.5\ry");
  for (const char* key : {"M", "m"}) EXPECT_TRUE(runHyperk(Script(normal).type(key)).handedOverTo("orla")) << key;
  for (const std::string key : {"R", "r", "n", "Y", "\r", " ", "\b"}) {
    const auto result = runHyperk(Script(normal).type(key));
    EXPECT_TRUE(result.ranOut()) << key;
    EXPECT_TRUE(isPassStart(result.screen)) << key;
    EXPECT_EQ(result.screen.bells(), 0) << key;
  }
  EXPECT_TRUE(runHyperk(Script(normal).key(keys::leftArrow)).ranOut());
}

// Each kind of pass, ended so that the next one begins.
const std::vector<Script> passKinds = {
    Script("4.5\ryr"),                // normal, then repeat
    Script("4\rn"),                   // not confirmed
    Script("5.5\rey3\rn\r"),          // no ECG yet, a cause, no screens of true hyperkalemia
    Script("6.5\rn y3\rn\r"),         // the emergency first, a cause, the therapy left
    Script("6.5\rn y5\r7.2\rnx"),     // acidemia, corrected above normal
    Script("6\rny5\r7.2\rN  "),       // acidemia, corrected within normal, the therapy
    Script("7\rn n\r\r"),             // the emergency first, then true hyperkalemia
    Script("9.9\ryxy9\ryxz"),         // ECG changes, a cause, then the screens
};

TEST(Passes, KeepEveryRowWithinColumn79) {
  // Each kind of pass, and a potassium at the top of the normal range and
  // below it, where the statements are longest.
  std::vector<Script> passes = passKinds;
  for (const char* typed : {"5.0\ry", "3.5\ry", "2.4\ry", "1.4\ry"}) passes.push_back(Script(typed).type(" "));
  for (const Script& pass : passes) {
    const auto result = runHyperk(pass);
    for (std::size_t wait = 0; wait < result.atKeys.size(); ++wait)
      for (int row = 1; row < screenRows; ++row)
        EXPECT_EQ(result.atKeys[wait].text(row, screenColumns, 1), " ")
            << "key " << wait << " of " << pass.keys().size() << ", row " << row << ":\n"
            << result.atKeys[wait].dump();
  }
}

TEST(Passes, RepeatInOneRunWithNothingCarriedOver) {
  Script script;
  std::vector<std::size_t> passStarts;
  for (int pass = 0; pass < 210; ++pass) {
    passStarts.push_back(script.keys().size());
    script.then(passKinds[pass % passKinds.size()]);
  }
  script.type("4.5\rym");
  const auto result = runHyperk(script);
  ASSERT_TRUE(result.handedOverTo("orla"));
  EXPECT_EQ(result.screen.bells(), 0);
  for (std::size_t pass = 0; pass < passStarts.size(); ++pass)
    ASSERT_TRUE(isPassStart(result.atKeys.at(passStarts[pass]))) << "pass " << pass;
}

TEST(Passes, NothingOfAnEarlierPassShowsInTheNext) {
  const Script acidemia = toCausesScreen("6.5").type("y5\r7.2\r");  // corrected 5.4: no mechanism sentence
  const Script firstPass = Script(acidemia).type("nr");
  const Script secondPass = Script(firstPass).then(toCausesScreen("6.5")).type("y1\r");
  const Script thirdPass = Script(secondPass).type("nr").then(acidemia);
  const auto result = runHyperk(thirdPass);

  const Screen& second = screenAfter(result, secondPass);
  for (int row : {4, 5, 6, 7}) EXPECT_EQ(trimmedRow(second, row), "") << row;
  EXPECT_EQ(trimmedRow(second, 10), "The observed hyperkalemia may be due to pseudohyperkalemia.");
  // The conclusion of the second pass is not printed over the third's findings.
  EXPECT_EQ(trimmedRow(result.screen, 10), "The hyperkalemia cannot totally be accounted for by redistribution.");
  EXPECT_EQ(trimmedRow(result.screen, 4), "corrected serum potassium:     5.4 meq/l");
}

}  // namespace
}  // namespace lytes::test
