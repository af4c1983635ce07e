// Random key streams through hypok: every run ends by starting a program by
// name (or when its keys run out), and at every wait the screen is sound and
// shows nothing outside the layout of its prompt: no fragment of an earlier
// text, no typed character past column 79.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>

#include "hypok.h"
#include "layout.h"
#include "session.h"

namespace lytes {
namespace {

using testing::Layout;
using testing::runSession;
using testing::Script;
using testing::everyWaitInItsLayout;

bool startsWith(const Screen& screen, int row, int column, const std::string& text) {
  return screen.text(row, column, static_cast<int>(text.size())) == text;
}

// The values screen: the title bar, the value lines (rows 3 to 11) and the
// finding (row 12). A screen text file has no title bar.
bool showsValues(const Screen& screen) {
  for (int column = 1; column <= 80; ++column)
    if (screen.inverse(1, column)) return true;
  return false;
}

// The prompt a screen waits at, with what the screen may hold there.
std::optional<Layout> layoutOf(const Screen& screen) {
  // The later prompts first: the earlier ones may still stand above them.
  if (startsWith(screen, 23, 1, "Press <M> for Main Menu or <ANY KEY> to repeat. ")) {
    Layout layout("final");
    layout.text(23, 23, 48);
    if (!showsValues(screen)) return layout.text(1, 22);
    // A conclusion on row 15 or 16, the continue question on row 19.
    return layout.text(1, 12).text(15, 16).text(19, 19, 30);
  }
  if (startsWith(screen, 22, 1, "Press <M> for Main Menu or <ANY KEY> to continue.")) {
    Layout layout("continue");
    layout.text(22, 22, 49);
    if (!showsValues(screen)) return layout.text(1, 21);
    // The text on what is needed next fills rows 15 to 17; the gastric
    // chloride conclusion fills row 15 and runs on into row 16. A severe
    // hypokalemia put down to a shift keeps its continue question on row 19.
    return layout.text(1, 12).text(15, 15, 80).text(16, 17).text(19, 19, 30);
  }
  if (startsWith(screen, 23, 1, "Press <1-5> to enter your choice :"))
    return Layout("cause").text(1, 22).text(23, 23, 34);
  if (startsWith(screen, 17, 1, "Enter the ")) return Layout("value entry").text(1, 12).upToCursor(17);
  if (startsWith(screen, 17, 1, "Is hypertension present"))
    return Layout("hypertension").text(1, 12).text(17, 17);
  if (startsWith(screen, 19, 1, "Do you wish to continue? (Y/N)"))
    return Layout("continue question").text(1, 12).text(15, 15).text(19, 19, 30);
  // The screen text's own question ends before column 22 of row 4.
  if (startsWith(screen, 4, 22, " (Y/N) ")) return Layout("redistribution").text(1, 3).text(4, 4, 28).text(5, 22);
  return std::nullopt;
}

// A number of `length` characters: a digit, a point, then one digit repeated.
Script longNumber(int first, int repeated, int length) {
  return Script(std::to_string(first) + "." + std::string(length - 2, static_cast<char>('0' + repeated)));
}

TEST(RandomKeys, EveryRunEndsByNameWithEveryWaitInItsLayout) {
  // Digits and Enter are frequent so that typed lines are short and often
  // accepted (a line that is no number is refused) and runs reach deep into
  // the tree.
  const std::string keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "3", ".",
                              "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\b", "Y", "y", "N",
                              "n", "M", "X", "x", "R", "Q", "a", " "};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(keys) - 1);
  std::uniform_int_distribution<int> length(20, 300);
  // Now and then a long number such as "3.33333333333": accepted ones stay
  // on the screen, and lines that reach column 79. They come from an engine
  // of their own, so the streams are otherwise those of plain random keys.
  std::mt19937 stretch(77);
  std::uniform_int_distribution<int> oneIn(0, 40);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> longRun(6, 25);

  int keysUsed = 0;
  int runs = 0;
  int endedByName = 0;
  int fullLines = 0;  // waits at a typed line that reaches column 79
  std::set<std::string> reached;
  while (keysUsed < 12000) {
    Script script;
    for (int n = length(random); n > 0; --n) {
      script.key(keys[pick(random)]);
      if (oneIn(stretch) == 0) script.then(longNumber(digit(stretch), digit(stretch), longRun(stretch)));
    }
    const auto result = runSession([](Console& console) { Hypokalemia(console).runHypokalemia(); }, script);
    ++runs;
    keysUsed += static_cast<int>(script.keys().size());

    const bool byName = result.handedOverTo("orla") || result.handedOverTo("hypok");
    if (byName) ++endedByName;
    ASSERT_TRUE(byName || result.ranOut()) << "run " << runs << ":\n" << result.screen.dump();
    ASSERT_TRUE(everyWaitInItsLayout(result.atKeys, layoutOf, [&](const Screen& screen, const Layout& layout) {
      reached.insert(layout.wait());
      if (screen.cursorColumn() == 80) ++fullLines;
    })) << "run " << runs;
  }
  // The streams must reach every prompt and the ends of the tree, not only
  // run out.
  for (const char* wait : {"value entry", "redistribution", "cause", "continue question", "hypertension",
                           "continue", "final"})
    EXPECT_TRUE(reached.contains(wait)) << wait;
  EXPECT_GT(endedByName, runs / 4);
  EXPECT_GT(fullLines, 0);
}

}  // namespace
}  // namespace lytes
