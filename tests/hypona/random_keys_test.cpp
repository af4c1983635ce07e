// Random key streams through hypona, with plausible values typed now and
// then so that the runs reach every path. Every run ends by starting the menu
// or hypona (or when its keys run out); at every wait no line passes column
// 79 and rows 24 and 25 are untouched; and along each run:
// - a pass that shows a diagnosis of a low sodium (or that its cause is not
//   yet known) shows the numbers and the re-lowering plan before its final
//   prompt;
// - no ceiling, and no aim of a re-lowering, is below the sodium it is
//   counted from;
// - the estimate of a 3% bolus is shown exactly where 3% is indicated.
#include "random_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hypona_runs.h"
#include "value_items.h"

namespace lytes::test {
namespace {

const std::set<std::string> diagnosisTitles = {"Hyponatremia - SIAD",
                                               "Hyponatremia - Renal Salt Loss",
                                               "Hyponatremia - Low Effective Volume",
                                               "Hyponatremia - Edematous States",
                                               "Hyponatremia - Diuretics or Kidney Disease",
                                               "Hyponatremia - Dilute Urine",
                                               "Hyponatremia - Cause Not Yet Known"};
const std::set<std::string> threePercentTitles = {"Hyponatremia - Severe Symptoms", "Hyponatremia - Moderately Severe",
                                                  "Hyponatremia - Acute"};
const std::string numbersTitle = "Hyponatremia - Correction Limits";
const std::string reloweringTitle = "Hyponatremia - Rise Too Fast";
const std::string checkTitle = "Sodium - Correction Check";

/// The number after `label` on a row, if the row holds it.
std::optional<double> numberAfter(const Screen& screen, int row, const std::string& label) {
  const std::string text = screen.row(row);
  const auto at = text.find(label);
  if (at == std::string::npos) return std::nullopt;
  std::string number;
  for (std::size_t k = at + label.size();
       k < text.size() && (std::isdigit(static_cast<unsigned char>(text[k])) || text[k] == '.' || text[k] == ' '); ++k)
    if (text[k] != ' ') number += text[k];
  return readTypedNumber(number, sodium::typingRules).value;
}

/// What one run has shown so far, and the rules its waits must keep.
class RunRules {
 public:
  std::optional<Layout> layoutOf(const Screen& screen) {
    const std::string title = titleOf(screen);
    follow(screen, title);
    if (!broken_.empty()) {
      ADD_FAILURE() << broken_ << ":\n" << screen.dump();
      return std::nullopt;
    }
    return layoutOfWait(screen, title);
  }

 private:
  void follow(const Screen& screen, const std::string& title) {
    if (title == "Sodium Disorders") *this = RunRules();  // a pass starts afresh
    if (diagnosisTitles.contains(title)) diagnosisShown_ = true;
    if (threePercentTitles.contains(title)) threePercentShown_ = true;
    if (title == reloweringTitle) reloweringShown_ = true;
    // The sodium the limits count from: the corrected one where it is shown.
    if (const auto corrected = numberAfter(screen, 5, "sodium, glucose-corrected:"))
      sodiumUsed_ = corrected;
    else if (const auto measured = numberAfter(screen, 3, "serum sodium:"))
      sodiumUsed_ = measured;
    if (const auto start = numberAfter(screen, 3, "sodium at the start:")) sodiumUsed_ = start;

    if (title == numbersTitle && trimmedRow(screen, 6) == "LIMITS") checkNumbers(screen);
    if (title == "Hyponatremia - Moderately Severe") notBelowTheSodium(numberAfter(screen, 19, "no higher than"));
    if (title == checkTitle && startsWith(screen, 11, 1, "Ceiling:"))
      notBelowTheSodium(numberAfter(screen, 11, "Ceiling:"));
    if (title == reloweringTitle) notBelowTheSodium(numberAfter(screen, 19, "Aim: back to"));
    if (trimmedRow(screen, 23) == finalPrompt && diagnosisShown_ && !(numbersShown_ && reloweringShown_))
      broken_ = "a diagnosis of a low sodium without the numbers and the re-lowering plan before the final prompt";
  }

  void checkNumbers(const Screen& screen) {
    numbersShown_ = true;
    notBelowTheSodium(numberAfter(screen, 7, "By 24 h: no higher than"));
    const bool bolusShown = trimmedRow(screen, 13).starts_with("One 150 ml bolus of 3%");
    if (bolusShown != threePercentShown_)
      broken_ =
          bolusShown ? "a 3% bolus estimate where 3% is not indicated" : "no 3% bolus estimate where it is indicated";
  }

  void notBelowTheSodium(std::optional<double> ceiling) {
    if (!ceiling) {
      broken_ = "a ceiling that cannot be read";
      return;
    }
    if (sodiumUsed_ && *ceiling < *sodiumUsed_) broken_ = "a ceiling below the sodium it is counted from";
  }

  // Every screen keeps column 80 and rows 24 and 25 blank; a typed value
  // has nothing to the right of it on its row.
  static std::optional<Layout> layoutOfWait(const Screen& screen, const std::string& title) {
    if (startsWith(screen, 17, 1, "Enter the ")) return Layout("value entry").text(1, 16).upToCursor(17).text(18, 23);
    if (startsWith(screen, 23, 1, finalPrompt)) {
      if (title == reloweringTitle) return Layout("final at the re-lowering plan").text(1, 23);
      if (title == "Hypernatremia - Water Deficit") return Layout("final at the water deficit").text(1, 23);
      if (title == checkTitle) return Layout("final at the check result").text(1, 23);
      return Layout("final").text(1, 23);
    }
    if (startsWith(screen, 20, 1, finalPrompt)) return Layout("short final").text(1, 20);
    if (startsWith(screen, 22, 1, continuePrompt)) {
      if (title == numbersTitle) return Layout("continue at the numbers").text(1, 22);
      return Layout("continue").text(1, 22);
    }
    if (startsWith(screen, 23, 1, "Press <")) return Layout("choice").text(1, 23);
    if (startsWith(screen, 22, 1, "Is any of these") || startsWith(screen, 22, 1, "Subtract") ||
        startsWith(screen, 22, 1, "Are the symptoms"))
      return Layout("screen question").text(1, 23);
    if (screen.row(17).find_first_not_of(' ') != std::string::npos) return Layout("question").text(1, 23);
    return std::nullopt;
  }

  bool diagnosisShown_ = false;
  bool threePercentShown_ = false;
  bool numbersShown_ = false;
  bool reloweringShown_ = false;
  std::optional<double> sodiumUsed_;
  std::string broken_;
};

// Now and then a value a clinician would type (so that the runs get past
// the entries into every branch), or a long number that fills its row; and
// rarely an Esc, which more often than not ends the run at the menu (Esc's
// question takes only Esc, Y and N), so that runs still reach the ends of
// the longest passes.
std::function<void(Script&, std::mt19937&)> nowAndThenAValue() {
  const std::vector<std::string> values = {"118\r", "134\r",  "126\r", "104\r", "160\r", "145.1\r", "133\r", "90\r",
                                           "300\r", "13.9\r", "250\r", "285\r", "450\r", "60\r",    "20\r",  "100\r",
                                           "70\r",  "50\r",   "12\r",  "0.5\r", "121\r", "137\r",   "700\r", "1000\r"};
  return [values, roll = std::uniform_int_distribution<int>(0, 5), escape = std::uniform_int_distribution<int>(0, 79),
          pick = std::uniform_int_distribution<std::size_t>(0, values.size() - 1),
          longNumber = nowAndThenALongNumber(30, 6, 25)](Script& script, std::mt19937& stretch) mutable {
    if (roll(stretch) == 0) script.type(values[pick(stretch)]);
    if (escape(stretch) == 0) script.key(keys::escape);
    longNumber(script, stretch);
  };
}

TEST(RandomKeys, EveryRunKeepsItsRulesAndEndsByName) {
  RandomKeysTest randomKeys;
  randomKeys.program = hypona;
  std::vector<Key> keys = keysOf("123123058.\r\r\rYyNnYNMmFfQxR    \b");
  keys.push_back(keys::downArrow);
  randomKeys.streams = {.keys = keys,
                        .seed = 20261222,
                        .shortest = 10,
                        .longest = 200,
                        .keysInAll = 240000,  // Esc ends many runs at the menu early
                        .nowAndThen = nowAndThenAValue()};
  randomKeys.mayStart = {"orla"};
  randomKeys.layoutsOfARun = [] {
    auto rules = std::make_shared<RunRules>();
    return LayoutOf([rules](const Screen& screen) { return rules->layoutOf(screen); });
  };
  randomKeys.mustReach = {"value entry",
                          "question",
                          "screen question",
                          "choice",
                          "continue",
                          "continue at the numbers",
                          "short final",
                          "final",
                          "final at the re-lowering plan",
                          "final at the water deficit",
                          "final at the check result"};
  randomKeys.fullLinesAt = "value entry";
  runRandomKeys(randomKeys);
}

}  // namespace
}  // namespace lytes::test
