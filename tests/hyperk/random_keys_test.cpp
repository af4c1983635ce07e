// Random key streams through hyperk: every run ends by starting the menu (or
// when its keys run out), and at every wait the screen is sound and shows
// nothing outside the layout of its prompt: no fragment of an earlier text,
// no typed character past column 79.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <string>

#include "hyperk_session.h"
#include "layout.h"

namespace lytes {
namespace {

using namespace hyperk_testing;
using testing::everyWaitInItsLayout;
using testing::Layout;

bool startsWith(const Screen& screen, int row, int column, const std::string& text) {
  return screen.text(row, column, static_cast<int>(text.size())) == text;
}

// The prompt a screen waits at, with what the screen may hold there.
std::optional<Layout> layoutOf(const Screen& screen) {
  if (startsWith(screen, 20, 1, potassiumPrompt)) return Layout("potassium").text(1, 1).upToCursor(20);
  // The values and the finding of the acidemia cause stand above the entry.
  if (startsWith(screen, 20, 1, phPrompt)) return Layout("pH").text(1, 1).text(3, 3).text(8, 8).upToCursor(20);
  if (startsWith(screen, 20, 1, "Is this correct? (Y/N)"))
    return Layout("confirmation").text(1, 1).text(3, 3).text(20, 20, 22);
  // The normal-range statement fills row 15 and runs on into row 16; a low
  // potassium is stated on rows 15 to 17.
  if (startsWith(screen, 20, 1, repeatPrompt))
    return Layout("short repeat").text(1, 1).text(3, 3).text(15, 15, 80).text(16, 17).text(20, 20, 48);
  // Of a screen text file only the first 16 rows stay above this prompt.
  if (startsWith(screen, 20, 11, repeatPrompt)) return Layout("repeat").text(1, 16).upToCursor(20);
  if (startsWith(screen, 22, 7, choicePrompt)) return Layout("cause").text(1, 21).upToCursor(22);
  if (startsWith(screen, 23, 7, continuePrompt)) return Layout("continue").text(1, 22).upToCursor(23);
  // The findings on rows 3 to 10, what makes them urgent on row 12.
  if (startsWith(screen, 17, 1, trueHyperkalemiaQuestion)) return Layout("question").text(1, 12).upToCursor(17);
  if (startsWith(screen, 3, 16, "(Y/N)")) return Layout("causes screen").text(1, 22);
  return std::nullopt;
}

// A number of `length` characters: a digit, a point, then one digit repeated.
Script longNumber(int first, int repeated, int length) {
  return Script(std::to_string(first) + "." + std::string(length - 2, static_cast<char>('0' + repeated)));
}

TEST(RandomKeys, EveryRunEndsAtTheMenuWithEveryWaitInItsLayout) {
  // Enter and the digits 1 to 9 are frequent so that typed values are short
  // and often accepted (a text that is no number is refused), and the runs
  // reach every prompt.
  const std::string keys[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "1",  "2",  "3",  "4",
                              "5",  "6",  "7",  "8",  "9",  ".",  "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r",
                              "\r", "\r", "\r", "\r", "\b", "Y",  "y",  "N",  "n",  "M",  "m",  "R",  "x",  " "};
  std::mt19937 random(4242);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(keys) - 1);
  std::uniform_int_distribution<int> length(20, 300);
  // Now and then a long number such as "3.33333333333": accepted ones stay
  // on the screen, and lines that reach column 79. They come from an engine
  // of their own, so the streams are otherwise those of plain random keys.
  std::mt19937 stretch(77);
  std::uniform_int_distribution<int> oneIn(0, 60);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> longRun(10, 50);

  int keysUsed = 0;
  int runs = 0;
  int leftForMenu = 0;
  int fullLines = 0;  // waits at a typed line that reaches column 79
  std::set<std::string> reached;
  while (keysUsed < 6000) {
    Script script;
    for (int n = length(random); n > 0; --n) {
      script.key(keys[pick(random)]);
      if (oneIn(stretch) == 0) script.then(longNumber(digit(stretch), digit(stretch), longRun(stretch)));
    }
    const auto result = runHyperk(script);
    ++runs;
    keysUsed += static_cast<int>(script.keys().size());

    if (result.handedOverTo("orla")) ++leftForMenu;
    ASSERT_TRUE(result.handedOverTo("orla") || result.ranOut()) << "run " << runs << ":\n" << result.screen.dump();
    ASSERT_TRUE(everyWaitInItsLayout(result.atKeys, layoutOf, [&](const Screen& screen, const Layout& layout) {
      reached.insert(layout.wait());
      if (screen.cursorColumn() == 80) ++fullLines;
    })) << "run " << runs;
  }
  // The streams must reach every prompt and the exits, not only run out.
  for (const char* wait : {"potassium", "pH", "confirmation", "short repeat", "repeat", "cause", "continue",
                           "question", "causes screen"})
    EXPECT_TRUE(reached.contains(wait)) << wait;
  EXPECT_GT(leftForMenu, runs / 4);
  EXPECT_GT(fullLines, 0);
}

}  // namespace
}  // namespace lytes
