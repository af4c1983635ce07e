#include "random_keys.h"

#include <algorithm>
#include <set>

namespace lytes::test {

namespace {

struct Reached {
  int runs = 0;
  int startedAProgram = 0;
  int fullLines = 0;  // waits at a typed line that reaches column 79
  std::set<std::string> waits;
};

}  // namespace

void runRandomKeys(const RandomKeysTest& randomKeys) {
  const KeyStreams& streams = randomKeys.streams;
  std::mt19937 random(streams.seed);
  std::uniform_int_distribution<std::size_t> pick(0, streams.keys.size() - 1);
  std::uniform_int_distribution<int> length(streams.shortest, streams.longest);
  std::mt19937 stretch(77);  // the engine of nowAndThen

  Reached tally;
  int keysUsed = 0;
  while (keysUsed < streams.keysInAll) {
    Script script;
    for (int n = length(random); n > 0; --n) {
      script.key(streams.keys[pick(random)]);
      streams.nowAndThen(script, stretch);
    }
    const auto result = runScripted(randomKeys.program, script);
    ++tally.runs;
    keysUsed += static_cast<int>(script.keys().size());

    const bool started = std::ranges::any_of(randomKeys.mayStart, [&](const std::string& name) {
      return result.handedOverTo(name);
    });
    if (started) ++tally.startedAProgram;
    ASSERT_TRUE(started || result.ranOut()) << "run " << tally.runs << ":\n" << result.screen.dump();
    const LayoutOf layoutOf = randomKeys.layoutsOfARun();
    ASSERT_TRUE(everyWaitInItsLayout(result.atKeys, layoutOf, [&](const Screen& screen, const Layout& layout) {
      tally.waits.insert(layout.wait());
      const bool counted = randomKeys.fullLinesAt.empty() || layout.wait() == randomKeys.fullLinesAt;
      if (counted && screen.cursorColumn() == 80) ++tally.fullLines;
    })) << "run " << tally.runs;
  }
  // The streams must reach every wait named and the exits, not only run out.
  for (const std::string& wait : randomKeys.mustReach) EXPECT_TRUE(tally.waits.contains(wait)) << wait;
  EXPECT_GT(tally.startedAProgram, tally.runs / 4);
  EXPECT_GT(tally.fullLines, 0);
}

std::function<void(Script&, std::mt19937&)> nowAndThenALongNumber(int oneIn, int shortest, int longest) {
  return [roll = std::uniform_int_distribution<int>(0, oneIn - 1), digit = std::uniform_int_distribution<int>(0, 9),
          longRun = std::uniform_int_distribution<int>(shortest, longest)](Script& script,
                                                                         std::mt19937& stretch) mutable {
    if (roll(stretch) == 0) script.then(longNumber(digit(stretch), digit(stretch), longRun(stretch)));
  };
}

Script longNumber(int first, int repeated, int length) {
  return Script(std::to_string(first) + "." + std::string(length - 2, static_cast<char>('0' + repeated)));
}

bool startsWith(const Screen& screen, int row, int column, std::string_view text) {
  return screen.text(row, column, static_cast<int>(text.size())) == text;
}

bool hasTitleBar(const Screen& screen) {
  for (int column = 1; column <= screenColumns; ++column)
    if (screen.inverse(1, column)) return true;
  return false;
}

}  // namespace lytes::test
