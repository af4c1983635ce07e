// Random key streams through volres, the typed height and weight fields with
// their arrow keys included: every run ends by starting the menu (or when
// its keys run out), and at every wait the screen is sound and shows nothing
// outside the layout of its prompt: no fragment of an earlier text, no typed
// character past column 79.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "random_keys.h"
#include "screen_files.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

// Rows 1 to `rows` show the file's lines from `firstLine` (counted from 0).
bool showsLines(const Screen& screen, const ScreenLines& lines, int firstLine, int rows) {
  for (int row = 1; row <= rows; ++row)
    if (trimmedRow(screen, row) != trimmed(lines[firstLine + row - 1])) return false;
  return true;
}

// Knows the waits of volres. The class is typed below the class screen, and
// a refused line is read again on the same row, so the class screen never
// scrolls.
class VolresWaits {
 public:
  std::optional<Layout> layoutOf(const Screen& screen) const {
    if (!hasTitleBar(screen)) {
      if (showsLines(screen, introduction_, 0, 22)) return Layout("introduction").text(1, 22);
      return classEntry(screen);
    }
    // The results and the protocol, later prompts first.
    const auto results = [](const char* wait) { return Layout(wait).text(1, 1).text(4, 6); };
    // The measurement screen: title, heading and the summary lines.
    const auto measurements = [](const char* wait) { return Layout(wait).text(1, 1).text(6, 6).text(8, 11); };
    if (startsWith(screen, 23, 1, "Press <M> for main menu or <R> to repeat this section. ")) {
      // A child's weight ends the pass on the measurement screen.
      if (startsWith(screen, 6, 1, "To determine the estimated blood volume"))
        return measurements("adults only").text(15, 16).upToCursor(23);
      return results("closing").text(7, 7).text(9, 13).text(15, 15).text(16, 22, 80).upToCursor(23);
    }
    if (startsWith(screen, 18, 1, "Is the low intravascular volume"))
      return results("hemorrhage").text(18, 18, 63);
    if (startsWith(screen, 12, 1, " Press <R> to repeat or ANY KEY for Main Menu"))
      return results("declined").text(12, 12, 45);
    if (startsWith(screen, 12, 1, "Would you like help designing"))
      return results("help").text(12, 12).text(13, 13, 21);
    if (startsWith(screen, 15, 1, "clinical criteria."))
      return measurements("blood volume").text(12, 12).text(14, 14).upToCursor(15);
    if (startsWith(screen, 21, 1, "Press the key corresponding"))
      return measurements("correction").text(16, 19).text(21, 21, 67);
    if (startsWith(screen, 15, 1, "Are these data correct? (Y/N)"))
      return measurements("confirmation").text(15, 15, 29);
    if (startsWith(screen, 16, 1, "Is the patient obese? (Y/N)"))
      return measurements("obesity").text(16, 16, 27);
    if (startsWith(screen, 15, 1, "Is the patient male or female (Press <M> or <F>)"))
      return measurements("sex").text(15, 15, 48);
    // The typed fields, with the reason for a refused value on row 22.
    if (startsWith(screen, 18, 1, "Enter the patient's usual (pre-morbid) weight"))
      return measurements(screen.text(19, 1, 8) == "Press <-" ? "pounds" : "kilograms").text(18, 19).text(22, 22);
    if (startsWith(screen, 20, 1, "Enter the patient's height in "))
      return measurements(screen.text(21, 1, 8) == "Press <-" ? "inches" : "centimetres").text(20, 22);
    return std::nullopt;
  }

 private:
  // The class screen in rows 1-22 and the line being typed on row 23.
  std::optional<Layout> classEntry(const Screen& screen) const {
    if (screen.cursorRow() != classEntryRow || !showsLines(screen, classes_, 0, 22)) return std::nullopt;
    return Layout("class").text(1, 22).upToCursor(classEntryRow);
  }

  static constexpr int classEntryRow = 23;
  const ScreenLines introduction_ = loadScreenFile("VOLINTRO.SCR", packageScreens());
  const ScreenLines classes_ = loadScreenFile("BVDEF.SCR", packageScreens());
};

TEST(RandomKeys, EveryRunEndsAtTheMenuWithEveryWaitInItsLayout) {
  RandomKeysTest randomKeys;
  randomKeys.program = volres;
  // Enter, digits and the letters the prompts take are frequent so that the
  // runs reach every prompt; blanks and leading zeros make class texts such
  // as " 3" and "03".
  std::vector<Key> keys = {keys::enter,     keys::enter,     keys::enter,      keys::enter,   keys::enter,
                           keys::enter,     keys::leftArrow, keys::rightArrow, keys::upArrow, keys::otherKey,
                           keys::backspace, Key(' '),        Key('.'),         Key('0')};
  for (char ch = '1'; ch <= '9'; ++ch) keys.emplace_back(ch);
  for (char ch : std::string("123yYnNmMfFhHwWsSoOrRx")) keys.emplace_back(ch);
  // Now and then a long run of one digit, so that typed lines reach column
  // 79, and a value that a field or the class entry takes, so that runs get
  // past the fields, which refuse most random keys.
  const std::vector<std::string> values = {"70\r", "180\r", "150\r", "88\r", "3\r", " 3\r", "03\r", "5\r", "1\r"};
  const auto nowAndThen = [values, oneIn = std::uniform_int_distribution<int>(0, 60),
                           oneInEight = std::uniform_int_distribution<int>(0, 7),
                           pickValue = std::uniform_int_distribution<std::size_t>(0, values.size() - 1),
                           digit = std::uniform_int_distribution<int>(0, 9),
                           longRun = std::uniform_int_distribution<int>(20, 90)](Script& script,
                                                                                std::mt19937& stretch) mutable {
    if (oneIn(stretch) == 0) script.type(std::string(longRun(stretch), static_cast<char>('0' + digit(stretch))));
    if (oneInEight(stretch) == 0) script.type(values[pickValue(stretch)]);
  };
  randomKeys.streams = {
      .keys = keys, .seed = 1995, .shortest = 50, .longest = 600, .keysInAll = 30000, .nowAndThen = nowAndThen};
  randomKeys.mayStart = {"orla"};
  randomKeys.layoutsOfARun = [] {
    return LayoutOf([waits = VolresWaits()](const Screen& screen) mutable { return waits.layoutOf(screen); });
  };
  randomKeys.fullLinesAt = "class";
  // The streams must reach every prompt and the exits, not only run out.
  randomKeys.mustReach = {"introduction", "inches", "centimetres", "pounds", "kilograms", "sex", "obesity",
                          "confirmation", "correction", "adults only", "blood volume", "class", "help", "declined", "hemorrhage",
                          "closing"};

  runRandomKeys(randomKeys);
}

}  // namespace
}  // namespace lytes::test
