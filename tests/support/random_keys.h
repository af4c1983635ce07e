#pragma once
// Random key streams through a whole program, run after run: every run must
// end by starting a program it may start (or when its keys run out), and at
// every wait the screen must be sound and in the layout of its prompt. Each
// program's test says what its streams are made of, which waits it knows and
// what the runs must reach.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "layout.h"
#include "scripted_run.h"

namespace lytes::test {

/// How the keys of each run are made.
struct KeyStreams {
  /// Picked alike: a key listed more often comes more often.
  std::vector<Key> keys;
  std::uint32_t seed = 0;
  int shortest = 0;  // keys picked for one run, at the least
  int longest = 0;   // and at the most
  /// Runs follow each other until this many keys are used in all.
  int keysInAll = 0;
  /// Called after each key picked, with an engine of its own, so that now
  /// and then it adds keys (a long number, a value a field takes) while the
  /// streams otherwise stay those of plain random keys.
  std::function<void(Script&, std::mt19937&)> nowAndThen = [](Script&, std::mt19937&) {};
};

struct RandomKeysTest {
  ProgramBody program;
  KeyStreams streams;
  /// The programs a run may end by starting.
  std::vector<std::string> mayStart;
  /// The layouts of one run's waits; made anew for each run, so that it may
  /// keep track of the waits it has seen.
  std::function<LayoutOf()> layoutsOfARun;
  /// The waits the streams must reach, so that they do not only run out.
  std::vector<std::string> mustReach;
  /// Typed lines that reach column 79 must be seen at this wait; empty, at
  /// any wait.
  std::string fullLinesAt;
};

/// Makes and runs the streams; the first run that breaks a rule ends them
/// with a fatal failure. The runs must also have reached every wait of
/// `mustReach`, a typed line that reaches column 79, and in more than a
/// quarter of them the start of a program.
void runRandomKeys(const RandomKeysTest& randomKeys);

/// Now and then, after about one key in `oneIn`, a number such as
/// "3.33333333333" of `shortest` to `longest` characters: accepted ones stay
/// on the screen, and lines that reach column 79.
std::function<void(Script&, std::mt19937&)> nowAndThenALongNumber(int oneIn, int shortest, int longest);

/// A number of `length` characters: a digit, a point, then one digit repeated.
Script longNumber(int first, int repeated, int length);

/// Row `row` holds `text` from `column` on.
bool startsWith(const Screen& screen, int row, int column, std::string_view text);

/// Row 1 holds an inverse title bar (a screen text file has none).
bool hasTitleBar(const Screen& screen);

}  // namespace lytes::test
