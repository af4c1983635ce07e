// The screens of true hyperkalemia, the continue and repeat prompts that
// follow them, and the row bands blanked before the closing prompts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "hyperk_runs.h"
#include "temporary_folder.h"

namespace lytes::test {
namespace {

// The two ways in: "N" on the causes screen, or a cause and then "Y"; below
// 6.5 with a normal ECG, where no therapy screen comes first.
const Script byNoCause("6.4\rnn");
const Script byCauseThenYes("6.4\rny1\ry");

::testing::AssertionResult showsWithContinuePrompt(const Screen& screen, const std::string& name) {
  if (auto shown = showsFile(screen, name); !shown) return shown;
  if (screen.row(23) != rowWith("", 7, continuePrompt) || screen.cursorRow() != 23 || screen.cursorColumn() != 57)
    return ::testing::AssertionFailure() << "no continue prompt under " << name << ":\n" << screen.dump();
  return ::testing::AssertionSuccess();
}

// Columns 1 to 75 of rows 17 to 23: the rest of those rows is left as it was.
::testing::AssertionResult showsRepeatPrompt(const Screen& screen) {
  for (int row = 17; row <= 23; ++row)
    if (screen.text(row, 1, 75) != (row == 20 ? rowWith("", 11, repeatPrompt) : rowWith("", 1, "")).substr(0, 75))
      return ::testing::AssertionFailure() << "row " << row << " is not the repeat prompt's:\n" << screen.dump();
  if (screen.cursorRow() != 20 || screen.cursorColumn() != 59)
    return ::testing::AssertionFailure() << "cursor not after the repeat prompt";
  return ::testing::AssertionSuccess();
}

TEST(TrueHyperkalemia, BothWaysShowTheThreeScreensThenTheRepeatPrompt) {
  for (const Script& way : {byNoCause, byCauseThenYes}) {
    const Script afterFirst = Script(way).enter();
    const Script afterSecond = Script(afterFirst).type("x");
    const auto result = runHyperk(Script(afterSecond).type("r"));
    EXPECT_TRUE(showsWithContinuePrompt(screenAfter(result, way), "Highk-dx.scr"));
    EXPECT_TRUE(showsWithContinuePrompt(screenAfter(result, afterFirst), "Highkrx1.scr"));
    const Screen& last = screenAfter(result, afterSecond);
    EXPECT_TRUE(showsFile(last, "Highkrx2.scr", 16));
    EXPECT_TRUE(showsRepeatPrompt(last));
    // Its text ends within the first 16 lines, so nothing of it stays beside the band.
    for (int row = 17; row <= 23; ++row) EXPECT_EQ(last.text(row, 76, 5), "     ") << row;
    EXPECT_EQ(result.screen.bells(), 0);
    EXPECT_TRUE(isPassStart(result.screen));
  }
}

TEST(ContinuePrompts, MLeavesForTheMenuAtOnce) {
  const auto atFirst = runHyperk(Script(byNoCause).type("M"));
  EXPECT_TRUE(atFirst.handedOverTo("orla"));
  EXPECT_TRUE(showsFile(atFirst.screen, "Highk-dx.scr"));
  const auto atSecond = runHyperk(Script(byCauseThenYes).type("\rm"));
  EXPECT_TRUE(atSecond.handedOverTo("orla"));
  EXPECT_TRUE(showsFile(atSecond.screen, "Highkrx1.scr"));
}

TEST(TrueHyperkalemiaQuestion, OnlyYesShowsTheScreensAndOtherKeysGoSilentlyToTheRepeatPrompt) {
  // Below 6.0, no ECG changes, a cause in the sample: no therapy is due.
  const Script question("5.9\rny4\r");
  for (const char* key : {"Y", "y"})
    EXPECT_TRUE(showsWithContinuePrompt(runHyperk(Script(question).type(key)).screen, "Highk-dx.scr")) << key;
  for (const std::string key : {"N", "n", "x", "\r", "M"}) {
    const auto result = runHyperk(Script(question).type(key));
    EXPECT_TRUE(result.ranOut()) << key;
    EXPECT_TRUE(showsRepeatPrompt(result.screen)) << key;
    // The band is blanked whole: nothing of the question stays.
    EXPECT_EQ(trimmedRow(result.screen, 17), "") << key;
    EXPECT_EQ(trimmedRow(result.screen, 8), "Ischemic blood drawing is present.") << key;
    EXPECT_EQ(result.screen.bells(), 0) << key;
  }
}

TEST(RepeatPrompt, MStartsTheMenuAndEveryOtherKeyBeginsANewPass) {
  const Script afterCause("5.5\rny4\rn");
  const Script afterScreens = Script(byNoCause).type("\r\r");
  for (const Script& prompt : {afterCause, afterScreens}) {
    for (const char* key : {"M", "m"}) EXPECT_TRUE(runHyperk(Script(prompt).type(key)).handedOverTo("orla"));
    for (const std::string key : {"R", "r", "n", "\r", "1"}) {
      const auto result = runHyperk(Script(prompt).type(key));
      EXPECT_TRUE(result.ranOut()) << key;
      EXPECT_TRUE(isPassStart(result.screen)) << key;
    }
  }
}

TEST(RowBands, BlankWholeRowsAndLeaveTheOthers) {
  // A last screen of true hyperkalemia whose 22 rows are full: the repeat
  // prompt after it keeps its first 16 rows and blanks the 7 below whole.
  TemporaryFolder local;
  {
    std::ofstream full(local / "Highkrx2.scr");
    for (int line = 0; line < 22; ++line) full << std::string(80, '#') << "\n";
  }
  const Script toRepeatPrompt = Script(byNoCause).type("\r\r");
  const auto repeat = runScripted(hyperkProgram.run, Script(toRepeatPrompt).type("r"),
                                 {local.path(), packageScreens().package});
  // The question after the acidemia path, where the pH was typed on row 20.
  const Script toPh = toCausesScreen("6.5").type("y5\r");
  const Script toQuestion = Script(toPh).type("7.2\r");
  const auto question = runHyperk(Script(toQuestion).type("n"));
  ASSERT_EQ(trimmedRow(screenAfter(question, Script(toPh).type("7.2")), 20).substr(0, 35), phPrompt);

  struct Case {
    const char* name;
    const Screen& screen;
    int keptRows;  // the rows above the band left as they were ('#' here), or 0
    int promptRow, promptColumn;
    std::string prompt;
  };
  const Case cases[] = {
      {"repeat prompt", screenAfter(repeat, toRepeatPrompt), 16, 20, 11, repeatPrompt},
      {"true hyperkalemia question", screenAfter(question, toQuestion), 0, 17, 1, trueHyperkalemiaQuestion},
  };
  for (const Case& c : cases) {
    for (int row = 1; row <= c.keptRows; ++row) EXPECT_EQ(c.screen.row(row), std::string(80, '#')) << c.name << row;
    for (int row = 17; row <= 23; ++row) {
      std::string expected(80, ' ');
      if (row == c.promptRow) expected.replace(c.promptColumn - 1, c.prompt.size(), c.prompt);
      EXPECT_EQ(c.screen.row(row), expected) << c.name << " row " << row;
    }
  }
}

}  // namespace
}  // namespace lytes::test
