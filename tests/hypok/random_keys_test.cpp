// Random key streams through hypok: every run ends by starting a program by
// name (or when its keys run out), and the screen stays sound at every wait.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "hypok.h"
#include "session.h"

namespace lytes {
namespace {

using testing::runSession;
using testing::Script;
using testing::screenIsSound;
using testing::trimmedRow;

TEST(RandomKeys, EveryRunEndsByNameWithTheScreenSound) {
  // Digits, the decimal point and Enter are frequent so that typed values
  // are often accepted and runs reach deep into the tree.
  const std::string keys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", ".", "\r", "\r", "\r",
                              "\r", "\b", "Y", "y", "N", "n", "M", "X", "x", "R", "Q", "a", " "};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(keys) - 1);
  std::uniform_int_distribution<int> length(1, 120);

  int keysUsed = 0;
  int runs = 0;
  int endedByName = 0;
  while (keysUsed < 5000) {
    Script script;
    for (int n = length(random); n > 0; --n) script.key(keys[pick(random)]);
    const auto result = runSession([](Console& console) { Hypokalemia(console).runHypokalemia(); }, script);
    ++runs;
    keysUsed += static_cast<int>(script.keys().size());

    const bool byName = result.handedOverTo("orla") || result.handedOverTo("hypok");
    if (byName) ++endedByName;
    ASSERT_TRUE(byName || result.ranOut()) << "run " << runs << ":\n" << result.screen.dump();
    for (std::size_t k = 0; k < result.atKeys.size(); ++k) {
      const Screen& screen = result.atKeys[k];
      ASSERT_TRUE(screenIsSound(screen)) << "run " << runs << " key " << k;
    }
  }
  // The streams must reach the ends of the tree, not only run out.
  EXPECT_GT(endedByName, runs / 4);
}

}  // namespace
}  // namespace lytes
