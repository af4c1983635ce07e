// Random key streams through acidbase, with plausible values typed now and
// then so that the runs reach every path. Every run ends by starting the
// menu, hypok or hyperk (or when its keys run out: a repeat starts a fresh
// pass in the same run); at every wait no line passes column 79, rows 24 and
// 25 are untouched and the screen keeps the layout of its prompt; and along
// each run:
// - no screen shows a dose or a rate;
// - the primary disorder screen always shows the Henderson check of the
//   values on it, and no summary comes without that screen;
// - a raised gap is always followed by the toxic alcohol question, or by
//   the line of a raised osmolar gap, before the summary;
// - the hand-over is offered exactly when the potassium is below 3.5 or
//   above 5.0.
#include "random_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "acidbase_runs.h"

namespace lytes::test {
namespace {

const std::string primaryTitle = "Acid-Base - Primary Disorder";
const std::string summaryTitle = "Acid-Base - Summary";
const std::string toxicQuestion = "Could this be methanol or ethylene glycol (history, vision, no cause)? (Y/N)";
const std::vector<std::string> dosesAndRates = {" ml", "ml/h", "mg/kg", "ml/kg", "/h ", "/hour", "units", "mEq/kg",
                                                "mmol/kg", "tidal", "PEEP", "FiO2"};

/// The value after `label` on a row, as it stands there.
std::string valueAfter(const Screen& screen, int row, const std::string& label) {
  const std::string text = trimmedRow(screen, row);
  if (!text.starts_with(label)) return "";
  std::string value = text.substr(label.size());
  value.erase(0, value.find_first_not_of(' '));
  return value.substr(0, value.find(' '));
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
    if (title == introTitle) *this = RunRules();  // a pass starts afresh
    for (int row = 1; row <= screenRows; ++row)
      for (const std::string& word : dosesAndRates)
        if (screen.row(row).find(word) != std::string::npos)
          broken_ = "a dose or a rate printed: «" + word + "»";
    if (title == primaryTitle) {
      primaryShown_ = true;
      const std::string typed = valueAfter(screen, 3, "pH:");
      if (!trimmedRow(screen, 6).starts_with("Check: 24 x pCO2 (mmHg) / HCO3 = H+ ") ||
          !trimmedRow(screen, 6).ends_with("; typed " + typed + "."))
        broken_ = "a primary disorder screen without the Henderson check of its values";
    }
    if (title == "Acid-Base - Anion Gap") {
      if (trimmedRow(screen, 12) == "Raised anion gap: a high anion gap acidosis.") raisedGap_ = true;
      if (const std::string k = valueAfter(screen, 5, "serum potassium:"); !k.empty()) potassium_ = std::stod(k);
    }
    if (title == "Acid-Base - Gap Acid" &&
        (trimmedRow(screen, 17) == toxicQuestion || trimmedRow(screen, 14).ends_with("a toxic alcohol until shown otherwise.")))
      toxicAsked_ = true;
    if (title == summaryTitle && !trimmedRow(screen, 23).empty()) {
      if (!primaryShown_) broken_ = "a summary without the primary disorder screen";
      if (raisedGap_ && !toxicAsked_) broken_ = "a raised gap without the toxic alcohol question or its line";
      const bool offered = trimmedRow(screen, 23).find("<K> for") != std::string::npos;
      const bool outside = potassium_ && (*potassium_ < 3.5 || *potassium_ > 5.0);
      if (offered != outside) broken_ = "a hand-over offered where the potassium does not call for it, or not offered";
      if (!offered && !trimmedRow(screen, 22).empty()) broken_ = "a hand-over context without a hand-over";
    }
  }

  // Every screen keeps column 80 and rows 24 and 25 blank; a typed value
  // has nothing to the right of it on its row.
  static std::optional<Layout> layoutOfWait(const Screen& screen, const std::string& title) {
    if (startsWith(screen, 17, 1, "Enter the ")) return Layout("value entry").text(1, 16).upToCursor(17).text(18, 23);
    if (startsWith(screen, 23, 1, "Press <M> for Main Menu, <K> for")) return Layout("final with a hand-over").text(1, 23);
    if (startsWith(screen, 23, 1, repeatPrompt)) return Layout("final").text(1, 23);
    if (startsWith(screen, 22, 1, continuePrompt)) return Layout("continue").text(1, 22);
    if (startsWith(screen, 23, 1, "Press <1> arterial")) return Layout("introduction").text(1, 23);
    if (title == "Acid-Base - Gap Acid" && trimmedRow(screen, 17) == toxicQuestion)
      return Layout("toxic alcohol question").text(1, 16).upToCursor(17).text(18, 23);
    if (screen.row(17).find_first_not_of(' ') != std::string::npos)
      return Layout("question").text(1, 16).upToCursor(17).text(18, 23);
    return std::nullopt;
  }

  bool primaryShown_ = false;
  bool raisedGap_ = false;
  bool toxicAsked_ = false;
  std::optional<double> potassium_;
  std::string broken_;
};

// Now and then a value a clinician would type (so that the runs get past
// the entries into every branch), or a long number that fills its row; and
// rarely an Esc.
std::function<void(Script&, std::mt19937&)> nowAndThenAValue() {
  const std::vector<std::string> values = {"7.4\r",  "7.16\r", "7.22\r", "7.05\r", "7.62\r", "7.51\r", "40\r",
                                           "18\r",   "24\r",   "6.3\r",  "10.4\r", "30\r",   "38.4\r", "3.2\r",
                                           "132\r",  "98\r",   "5.8\r",  "3.1\r",  "4.2\r",  "140\r",  "104\r",
                                           "100\r",  "26\r",   "305\r",  "328\r",  "450\r",  "9\r",    "5\r",
                                           "60\r",   "45\r",   "110\r",  "420\r",  "200\r",  "8\r",    "0\r",
                                           // whole gases that fit, and electrolytes
                                           "7.16\r118\r6.3\r", "7.22\r126\r10.4\r", "7.62\r130\r30.4\r",
                                           "7.4\r140\r24\r", "7.29\r130\r14\r", "7.51\r150\r38.4\r",
                                           "132\r98\r5.8\r", "139\r115\r3.1\r", "136\r88\r3.2\r", "140\r104\r4.2\r"};
  return [values, roll = std::uniform_int_distribution<int>(0, 2), escape = std::uniform_int_distribution<int>(0, 199),
          pick = std::uniform_int_distribution<std::size_t>(0, values.size() - 1),
          longNumber = nowAndThenALongNumber(40, 6, 25)](Script& script, std::mt19937& stretch) mutable {
    if (roll(stretch) == 0) script.type(values[pick(stretch)]);
    if (escape(stretch) == 0) script.key(keys::escape);
    longNumber(script, stretch);
  };
}

TEST(RandomKeys, EveryRunKeepsItsRulesAndEndsByName) {
  RandomKeysTest randomKeys;
  randomKeys.program = acidbase;
  std::vector<Key> keys = keysOf("123121057.\r\rYyYNnNMKkQ        \b");
  keys.push_back(keys::downArrow);
  randomKeys.streams = {.keys = keys,
                        .seed = 20270103,
                        .shortest = 20,
                        .longest = 600,
                        .keysInAll = 300000,
                        .nowAndThen = nowAndThenAValue()};
  randomKeys.mayStart = {"orla", "hypok", "hyperk"};
  randomKeys.layoutsOfARun = [] {
    auto rules = std::make_shared<RunRules>();
    return LayoutOf([rules](const Screen& screen) { return rules->layoutOf(screen); });
  };
  randomKeys.mustReach = {"introduction", "value entry", "question", "toxic alcohol question", "continue", "final",
                          "final with a hand-over"};
  randomKeys.fullLinesAt = "value entry";
  runRandomKeys(randomKeys);
}

}  // namespace
}  // namespace lytes::test
