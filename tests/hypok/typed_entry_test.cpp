// What hypok shows at its typed entries is what it reads: a refused entry
// leaves nothing beside the next one, a typed line stays on its row, and a
// line that is not one number is refused instead of read as a shorter one.
#include <gtest/gtest.h>

#include <string>

#include "hypok_program.h"
#include "screen_files.h"
#include "scripted_run.h"

namespace lytes::test {
namespace {

const std::string potassiumPrompt = "Enter the measured serum potassium in meq/l and press RETURN";

ScriptedRun runHypok(const Script& script) {
  return runScripted(hypokProgram.run, script);
}

// The screen as it stood when the key after the keys of `before` was waited for.
const Screen& screenAfter(const ScriptedRun& result, const Script& before) {
  return result.atKeys.at(before.keys().size());
}

// Row 17 from column 63 to the end: the entry area.
std::string entryArea(const Screen& screen) { return screen.text(17, 63, 18); }

TEST(TypedEntry, ARefusedLongerEntryLeavesNothingBesideTheNextOne) {
  struct Case {
    const char* name;
    Script toEntry;  // keys up to the entry
    const char* refused;
    const char* next;
  };
  const Case cases[] = {
      {"pH", Script("3\rY1"), "7.4400", "8"},
      {"urine potassium", Script("3\rN Y"), "200.1", "41"},
      {"measured potassium", Script(), "3.6000", "3"},
  };
  for (const Case& c : cases) {
    const Script refused = Script(c.toEntry).type(c.refused).enter();
    const Script next = Script(refused).type(c.next);
    const auto result = runHypok(next);
    EXPECT_EQ(entryArea(screenAfter(result, refused)), std::string(18, ' ')) << c.name;
    EXPECT_EQ(entryArea(screenAfter(result, next)), c.next + std::string(18 - std::string(c.next).size(), ' '))
        << c.name;
  }
}

TEST(TypedEntry, ALongLineStopsAtColumn79WithTheBell) {
  const Script typed = Script(std::string(17, '1')).type("2345");
  const auto result = runHypok(Script(typed).enter());
  const Screen& full = screenAfter(result, typed);
  EXPECT_EQ(full.bells(), 4);
  EXPECT_EQ(full.row(17), potassiumPrompt + "  " + std::string(17, '1') + " ");
  for (int row = 18; row <= 24; ++row) EXPECT_EQ(trimmedRow(full, row), "") << row;
  EXPECT_EQ(full.cursorRow(), 17);
  EXPECT_EQ(full.cursorColumn(), 80);
}

TEST(TypedEntry, ALongEntryLeavesTheMessageRowsToTheMessage) {
  const auto result = runHypok(Script("3.6" + std::string(40, '0') + "\r"));
  ASSERT_EQ(result.atPauses.size(), 1u);
  const Screen& message = result.atPauses[0];
  for (int row : {18, 19, 20, 23, 24}) EXPECT_EQ(trimmedRow(message, row), "") << row;
  EXPECT_EQ(trimmedRow(message, 21), "Hypokalemia is defined here as a serum potassium less than 3.6 Meq/L.");
  EXPECT_EQ(trimmedRow(message, 22), "The value you have entered is out of range.");
}

TEST(TypedEntry, OnlyALineThatIsOneNumberIsRead) {
  // Each of these was once read as the number it begins with.
  for (const char* refused : {"3,2", "1e3", "3.2abc", "3.2.1", "0x10", "", "   ", "3 2", "+", "-.", "2-"}) {
    const Script typed = Script(refused).enter();
    const auto result = runHypok(typed);
    const std::string label = std::string("«") + refused + "»";
    EXPECT_TRUE(result.ranOut()) << label;
    EXPECT_EQ(result.screen.bells(), 1) << label;
    EXPECT_TRUE(result.atPauses.empty()) << label;
    EXPECT_EQ(trimmedRow(result.screen, 17), potassiumPrompt) << label;
  }
  // Blanks at either end and a sign are part of a number.
  for (const char* accepted : {" 3.2 ", "+3.2", "3.20", "03.2"}) {
    const auto result = runHypok(Script(accepted).enter());
    EXPECT_EQ(result.screen.bells(), 0) << accepted;
    EXPECT_EQ(result.screen.text(4, 22, 7), " (Y/N) ") << accepted;
  }
}

TEST(TypedEntry, AUrineSodiumWithACommaIsAskedAgainNotReadAsItsWholePart) {
  // Urine potassium 15, then the sodium: "40,5" was read as 40, a
  // non-diagnostic result; 40.5 is an extrarenal loss.
  const Script sodium = Script("3\rN Y").type("15\rY");
  const Script comma = Script(sodium).type("40,5\r");
  const auto result = runHypok(Script(comma).type("40.5\r"));
  EXPECT_EQ(screenAfter(result, comma).bells(), 1);
  EXPECT_EQ(trimmedRow(screenAfter(result, comma), 17), "Enter the urine sodium in meq/l and press RETURN");
  EXPECT_EQ(trimmedRow(screenAfter(result, comma), 18), "40,5 is not a number: type a decimal point (40.5).");
  const ScreenLines extrarenal = loadScreenFile("LowK-eXR.SCR", packageScreens());
  EXPECT_EQ(result.screen.row(1).substr(0, extrarenal[0].size()), extrarenal[0]);
  EXPECT_EQ(trimmedRow(result.screen, 22), "Press <M> for Main Menu or <ANY KEY> to continue.");
}

}  // namespace
}  // namespace lytes::test
