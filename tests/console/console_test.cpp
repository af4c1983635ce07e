#include "console.h"

#include <gtest/gtest.h>

#include <optional>

#include "scripted_run.h"

namespace lytes::test {
namespace {

struct TitleCase {
  const char* title;
  int width;
  int firstColumn;  // of the inverse bar
  int lastColumn;
};

TEST(TitleBar, IsCentredOverTheTitleWidth) {
  const TitleCase cases[] = {
      {"Volume Resuscitation", 78, 30, 51},
      {"Hypokalemia", 78, 34, 46},
      {"Hyperkalemia", 72, 31, 44},
  };
  for (const auto& c : cases) {
    const auto result = runScripted(
        [&](Console& console) {
          console.setModuleTitle(c.title);
          console.setTitleWidth(c.width);
          console.showTitleBar();
        },
        {});
    const Screen& screen = result.screen;
    for (int column = 1; column <= 80; ++column)
      EXPECT_EQ(screen.inverse(1, column), column >= c.firstColumn && column <= c.lastColumn)
          << c.title << " column " << column;
    EXPECT_EQ(screen.text(1, c.firstColumn + 1, static_cast<int>(std::string(c.title).size())), c.title);
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_FALSE(screen.inverseColours());
  }
}

TEST(ClearRows, BlanksTheBandAndLeavesTheRest) {
  const auto result = runScripted(
      [](Console& console) {
        for (int row = 1; row <= 24; ++row) {
          console.locate(row, 1);
          console.print(std::string(80, 'x'));
        }
        console.clearRows(15, 22);
        EXPECT_EQ(console.screen().cursorRow(), 23);
        EXPECT_EQ(console.screen().cursorColumn(), 1);
        console.clearRows(3, 4, 75, true);
      },
      {});
  EXPECT_EQ(trimmedRow(result.screen, 14), std::string(80, 'x'));
  EXPECT_EQ(trimmedRow(result.screen, 15), "");
  EXPECT_EQ(trimmedRow(result.screen, 22), "");
  EXPECT_EQ(trimmedRow(result.screen, 23), std::string(80, 'x'));
  EXPECT_EQ(result.screen.row(3), std::string(75, ' ') + "xxxxx");
}

TEST(AskChoice, AcceptsEitherCaseAndRingsForOtherKeys) {
  char answer = 0;
  const auto result = runScripted(
      [&](Console& console) { answer = console.askChoice({15, 1}, "Are these data correct? (Y/N)", true, "YN"); },
      Script("x\rn"));
  EXPECT_EQ(answer, 'N');
  EXPECT_EQ(result.screen.bells(), 2);
  EXPECT_EQ(trimmedRow(result.screen, 15), "Are these data correct? (Y/N)");
}

TEST(AskChoice, CanRefuseSilently) {
  const auto result = runScripted(
      [](Console& console) { console.askChoice({12, 1}, "Q", false, "YN", false); }, Script("abY"));
  EXPECT_EQ(result.screen.bells(), 0);
  EXPECT_EQ(result.ending, ScriptedRun::Ending::Returned);
}

TEST(AskMenuOr, AKeySaysWhatItMeansAndOtherKeysMeanOneThingOrRing) {
  struct Case {
    Script keys;
    std::optional<MenuOr> otherKeys;
    MenuOr answer;
    int bells;
  };
  const Case cases[] = {
      {Script("m"), MenuOr::goOn, MenuOr::menu, 0},     {Script("R"), MenuOr::goOn, MenuOr::again, 0},
      {Script("x"), MenuOr::goOn, MenuOr::goOn, 0},     {Script("\r"), MenuOr::again, MenuOr::again, 0},
      {Script("x r"), std::nullopt, MenuOr::again, 2},  {Script("qM"), std::nullopt, MenuOr::menu, 1},
  };
  for (const Case& c : cases) {
    std::optional<MenuOr> answer;
    const auto result = runScripted(
        [&](Console& console) {
          answer = console.askMenuOr({23, 7}, "M or R", false, {{'M', MenuOr::menu}, {'R', MenuOr::again}},
                                     c.otherKeys);
        },
        c.keys);
    EXPECT_EQ(answer, c.answer) << c.keys.keys().size();
    EXPECT_EQ(result.screen.bells(), c.bells) << c.keys.keys().size();
    // Asked again in the same place after each key it refuses.
    for (const Screen& wait : result.atKeys) EXPECT_EQ(wait.text(23, 7, 6), "M or R");
    EXPECT_EQ(result.atKeys.back().cursorColumn(), 14) << "one blank past the prompt";
  }
}

TEST(ReadLine, EchoesEditsAndEndsTheLine) {
  std::string line;
  const auto result = runScripted(
      [&](Console& console) {
        console.locate(17, 63);
        line = console.readLine();
      },
      Script("3.x").key(keys::backspace).key(keys::leftArrow).type("5\r"));
  EXPECT_EQ(line, "3.5");
  EXPECT_EQ(result.screen.text(17, 63, 4), "3.5 ");
  EXPECT_EQ(result.screen.cursorRow(), 18);
  EXPECT_EQ(result.screen.cursorColumn(), 1);
}

TEST(ReadLine, EnterOnRow24Scrolls) {
  const auto result = runScripted(
      [](Console& console) {
        console.locate(24, 1);
        console.readLine();
      },
      Script("7\r"));
  EXPECT_EQ(result.screen.at(23, 1), '7');
  EXPECT_EQ(result.screen.cursorRow(), 24);
}

TEST(ReadLine, StaysOnItsRowUpToColumn79) {
  struct Case {
    int column;
    std::size_t room;  // columns from the start up to column 79
  };
  for (const Case c : {Case{1, 79}, Case{61, 19}, Case{63, 17}, Case{79, 1}, Case{80, 0}}) {
    std::string line;
    const auto result = runScripted(
        [&](Console& console) {
          console.locate(20, c.column);
          line = console.readLine();
        },
        Script(std::string(300, '9')).key(keys::backspace).type("1\r"));
    const std::string label = "from column " + std::to_string(c.column);
    const std::string kept = c.room > 0 ? std::string(c.room - 1, '9') + "1" : "";
    EXPECT_EQ(line, kept) << label;
    // Every refused key rang; column 80 and the rows below stay blank.
    EXPECT_EQ(result.screen.bells(), static_cast<int>(300 - c.room + (c.room > 0 ? 0 : 1))) << label;
    EXPECT_EQ(result.screen.text(20, c.column, static_cast<int>(c.room)), kept) << label;
    EXPECT_EQ(result.screen.at(20, 80), ' ') << label;
    EXPECT_EQ(trimmedRow(result.screen, 21), "") << label;
    EXPECT_EQ(result.screen.cursorRow(), 21) << label;
  }
}

TEST(ShowUntilNextKey, StandsUntilTheNextKeyUnlessPrintedOverMeanwhile) {
  const auto result = runScripted(
      [](Console& console) {
        console.locate(20, 10);
        console.showUntilNextKey(21, "why it was refused");
        console.readKey();
        console.readKey();
        console.showUntilNextKey(21, "the first reason");
        console.locate(21, 1);
        console.print("a later text");
        console.locate(20, 10);
        console.readKey();
        console.readKey();
      },
      Script("abcd"));
  EXPECT_EQ(trimmedRow(result.atKeys[0], 21), "why it was refused");
  EXPECT_EQ(result.atKeys[0].cursorRow(), 20);
  EXPECT_EQ(result.atKeys[0].cursorColumn(), 10);
  EXPECT_EQ(trimmedRow(result.atKeys[1], 21), "");
  EXPECT_EQ(result.atKeys[1].cursorColumn(), 10);
  // A text printed over the row since stays at the next key.
  EXPECT_EQ(trimmedRow(result.atKeys[3], 21), "a later textason");
}

TEST(PrintNumber, AddsOneBlank) {
  const auto result = runScripted(
      [](Console& console) {
        console.locate(12, 1);
        console.print("Estimated normal blood volume :");
        console.printNumber(4530);
        console.print(" mls");
      },
      {});
  EXPECT_EQ(trimmedRow(result.screen, 12), "Estimated normal blood volume : 4530  mls");
}

TEST(Bell, IsCountedWithoutMovingTheCursor) {
  const auto result = runScripted(
      [](Console& console) {
        console.locate(5, 5);
        console.bell();
      },
      {});
  EXPECT_EQ(result.screen.bells(), 1);
  EXPECT_EQ(result.screen.cursorColumn(), 5);
}

TEST(ProgramStart, EndsTheRunWithTheName) {
  const auto result = runScripted([](Console& console) { console.startMenu("orla", MenuOr::leaveToMenu); }, {});
  EXPECT_TRUE(result.handedOverTo("orla"));
  EXPECT_EQ(result.screen.cursorRow(), 21);
  EXPECT_EQ(result.screen.cursorColumn(), 1);
  EXPECT_FALSE(result.screen.inverseColours());
}

TEST(ScriptedRun, RunningOutOfKeysEndsTheRun) {
  const auto result = runScripted(
      [](Console& console) {
        for (;;) console.readKey();
      },
      Script("abc"));
  EXPECT_TRUE(result.ranOut());
  EXPECT_EQ(result.atKeys.size(), 4u);
}

}  // namespace
}  // namespace lytes::test
