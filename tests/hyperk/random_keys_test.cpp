// Random key streams through hyperk: every run ends by starting the menu (or
// when its keys run out), and the screen stays sound at every wait.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "hyperk_session.h"

namespace lytes {
namespace {

using namespace hyperk_testing;

// The prompt a screen waits at, for knowing which prompts the streams reach.
std::string promptOf(const Screen& screen) {
  if (screen.text(20, 1, 35) == phPrompt) return "pH";
  if (screen.text(20, 1, 16) == "Is this correct?") return "confirmation";
  if (screen.text(20, 1, 48) == repeatPrompt) return "short repeat";
  if (screen.text(20, 11, 48) == repeatPrompt) return "repeat";
  if (screen.text(22, 7, 49) == choicePrompt) return "cause";
  if (screen.text(23, 7, 50) == continuePrompt) return "continue";
  if (screen.text(17, 1, 76) == trueHyperkalemiaQuestion) return "question";
  return "";
}

TEST(RandomKeys, EveryRunEndsAtTheMenuWithTheScreenSound) {
  // Enter and the digits 1 to 9 are frequent so that typed values are short
  // and often accepted (a text that is no number is refused), and the runs
  // reach every prompt.
  const std::string keys[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "1",  "2",  "3",  "4",
                              "5",  "6",  "7",  "8",  "9",  ".",  "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r",
                              "\r", "\r", "\r", "\r", "\b", "Y",  "y",  "N",  "n",  "M",  "m",  "R",  "x",  " "};
  std::mt19937 random(4242);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(keys) - 1);
  std::uniform_int_distribution<int> length(20, 300);

  int keysUsed = 0;
  int runs = 0;
  int leftForMenu = 0;
  std::set<std::string> reached;
  while (keysUsed < 6000) {
    Script script;
    for (int n = length(random); n > 0; --n) script.key(keys[pick(random)]);
    const auto result = runHyperk(script);
    ++runs;
    keysUsed += static_cast<int>(script.keys().size());

    if (result.handedOverTo("orla")) ++leftForMenu;
    ASSERT_TRUE(result.handedOverTo("orla") || result.ranOut()) << "run " << runs << ":\n" << result.screen.dump();
    for (std::size_t k = 0; k < result.atKeys.size(); ++k) {
      const Screen& screen = result.atKeys[k];
      reached.insert(promptOf(screen));
      ASSERT_TRUE(screenIsSound(screen)) << "run " << runs << " key " << k;
    }
  }
  // The streams must reach every prompt and the exits, not only run out.
  for (const char* prompt : {"pH", "confirmation", "short repeat", "repeat", "cause", "continue", "question"})
    EXPECT_TRUE(reached.contains(prompt)) << prompt;
  EXPECT_GT(leftForMenu, runs / 4);
}

}  // namespace
}  // namespace lytes
