// Random key streams through hyperk: every run ends by starting the menu (or
// when its keys run out), and at every wait the screen is sound and shows
// nothing outside the layout of its prompt: no fragment of an earlier text,
// no typed character past column 79.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hyperk_runs.h"
#include "random_keys.h"

namespace lytes::test {
namespace {

// The prompt a screen waits at, with what the screen may hold there.
std::optional<Layout> layoutOf(const Screen& screen) {
  // Under the potassium typed, the question of the ECG.
  if (startsWith(screen, 21, 1, ecgQuestion)) return Layout("ECG").text(1, 1).text(20, 20).upToCursor(21);
  // Why a value was refused stands under its prompt until the next key.
  if (startsWith(screen, 20, 1, potassiumPrompt)) return Layout("potassium").text(1, 1).upToCursor(20).text(21, 21);
  // The values and the finding of the acidemia cause stand above the entry.
  if (startsWith(screen, 20, 1, phPrompt))
    return Layout("pH").text(1, 1).text(3, 3).text(8, 8).upToCursor(20).text(21, 21);
  if (startsWith(screen, 20, 1, "Is this correct? (Y/N)"))
    return Layout("confirmation").text(1, 1).text(3, 3).text(20, 20, 22);
  // The normal-range statement stands on rows 15 and 16, a low potassium's
  // on rows 15 to 18.
  if (startsWith(screen, 20, 1, repeatPrompt))
    return Layout("short repeat").text(1, 1).text(3, 3).text(15, 18).text(20, 20, 48);
  // Of a screen text file only the first 16 rows stay above this prompt.
  if (startsWith(screen, 20, 11, repeatPrompt)) return Layout("repeat").text(1, 16).upToCursor(20);
  if (startsWith(screen, 22, 7, choicePrompt)) return Layout("cause").text(1, 21).upToCursor(22);
  if (startsWith(screen, 23, 7, continuePrompt)) return Layout("continue").text(1, 22).upToCursor(23);
  // The findings on rows 3 to 10, what makes them urgent on row 12.
  if (startsWith(screen, 17, 1, trueHyperkalemiaQuestion)) return Layout("question").text(1, 12).upToCursor(17);
  if (startsWith(screen, 3, 16, "(Y/N)")) return Layout("causes screen").text(1, 22);
  return std::nullopt;
}

TEST(RandomKeys, EveryRunEndsAtTheMenuWithEveryWaitInItsLayout) {
  RandomKeysTest randomKeys;
  randomKeys.program = hyperkProgram.run;
  // Enter and the digits 1 to 9 are frequent so that typed values are short
  // and often accepted (a text that is no number is refused), and the runs
  // reach every prompt.
  randomKeys.streams = {.keys = keysOf("0123456789123456789.\r\r\r\r\r\r\r\r\r\r\r\r\bYyNnMmRx "),
                        .seed = 4242,
                        .shortest = 20,
                        .longest = 300,
                        .keysInAll = 6000,
                        .nowAndThen = nowAndThenALongNumber(61, 10, 50)};
  randomKeys.mayStart = {"orla"};
  randomKeys.layoutsOfARun = [] { return LayoutOf(layoutOf); };
  // The streams must reach every prompt and the exits, not only run out.
  randomKeys.mustReach = {"potassium", "ECG", "pH", "confirmation", "short repeat", "repeat", "cause", "continue",
                          "question", "causes screen"};

  runRandomKeys(randomKeys);
}

}  // namespace
}  // namespace lytes::test
