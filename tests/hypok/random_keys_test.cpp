// Random key streams through hypok: every run ends by starting the menu (or
// when its keys run out), a repeat beginning the pass again in the same run,
// and at every wait the screen is sound and
// shows nothing outside the layout of its prompt: no fragment of an earlier
// text, no typed character past column 79.
#include "random_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "hypok_program.h"

namespace lytes::test {
namespace {

// The prompt a screen waits at, with what the screen may hold there. The
// values screen has the title bar, the value lines (rows 3 to 11) and the
// finding (row 12), with the notes of an alkalosis under it (rows 13 and
// 14) through the loss assessment; a screen text file has no title bar.
std::optional<Layout> layoutOf(const Screen& screen) {
  // The later prompts first: the earlier ones may still stand above them.
  if (startsWith(screen, 23, 1, "Press <M> for Main Menu or <ANY KEY> to repeat. ")) {
    Layout layout("final");
    layout.text(23, 23, 48);
    if (!hasTitleBar(screen)) return layout.text(1, 22);
    // A conclusion on row 15 or 16, the continue question on row 19.
    return layout.text(1, 12).text(15, 16).text(19, 19, 30);
  }
  if (startsWith(screen, 22, 1, "Press <M> for Main Menu or <ANY KEY> to continue.")) {
    Layout layout("continue");
    layout.text(22, 22, 49);
    if (!hasTitleBar(screen)) return layout.text(1, 21);
    // The text on what is needed next fills rows 15 to 17; the gastric
    // chloride conclusion stands on rows 15 and 16. A severe hypokalemia put
    // down to a shift keeps its continue question on row 19.
    return layout.text(1, 14).text(15, 17).text(19, 19, 30);
  }
  if (startsWith(screen, 23, 1, "Press <1-5> to enter your choice :"))
    return Layout("cause").text(1, 22).text(23, 23, 34);
  // Why a value was refused stands under its prompt until the next key.
  if (startsWith(screen, 17, 1, "Enter the ")) return Layout("value entry").text(1, 14).upToCursor(17).text(18, 18);
  // Under the explanation of the values needed, or alone on the lower screen.
  if (startsWith(screen, 19, 1, "Is a ")) return Layout("result available").text(1, 14).text(15, 17).upToCursor(19);
  if (startsWith(screen, 17, 1, "Is hypertension present")) return Layout("hypertension").text(1, 14).text(17, 17);
  if (startsWith(screen, 19, 1, "Do you wish to continue? (Y/N)"))
    return Layout("continue question").text(1, 12).text(15, 15).text(19, 19, 30);
  // The screen text's own question ends before column 22 of row 4.
  if (startsWith(screen, 4, 22, " (Y/N) ")) return Layout("redistribution").text(1, 3).text(4, 4, 28).text(5, 22);
  return std::nullopt;
}

TEST(RandomKeys, EveryRunEndsAtTheMenuWithEveryWaitInItsLayout) {
  RandomKeysTest randomKeys;
  randomKeys.program = hypokProgram.run;
  // Digits and Enter are frequent so that typed lines are short and often
  // accepted (a line that is no number is refused) and runs reach deep into
  // the tree; a run is long enough to hold passes begun again.
  randomKeys.streams = {.keys = keysOf("0123456789123.\r\r\r\r\r\r\r\r\bYyNnMmMmXxRQa "),
                        .seed = 20240611,
                        .shortest = 20,
                        .longest = 500,
                        .keysInAll = 12000,
                        .nowAndThen = nowAndThenALongNumber(41, 6, 25)};
  randomKeys.mayStart = {"orla"};
  randomKeys.layoutsOfARun = [] { return LayoutOf(layoutOf); };
  // The streams must reach every prompt and the ends of the tree, not only
  // run out.
  randomKeys.mustReach = {"value entry",  "redistribution",   "cause",    "continue question",
                          "hypertension", "result available", "continue", "final"};

  runRandomKeys(randomKeys);
}

}  // namespace
}  // namespace lytes::test
