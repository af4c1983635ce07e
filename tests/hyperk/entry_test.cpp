// What hyperk shows is what it read: a low potassium is named as low, a long
// typed line stays on its row, and no fragment of an earlier text stays
// beside a later prompt.
#include <gtest/gtest.h>

#include <string>

#include "hyperk_runs.h"

namespace lytes::test {
namespace {

// The repeat prompt as a row shows it, its trailing blank aside.
const std::string repeatShown = repeatPrompt.substr(0, repeatPrompt.size() - 1);

TEST(NormalRange, APotassiumOf35OrLessIsNamedAsHypokalemia) {
  for (const char* typed : {"3.6", "5", "3.51"}) {
    const auto result = runHyperk(Script(typed).type("\ry"));
    // A sentence a row, from column 1.
    EXPECT_EQ(trimmedRow(result.screen, 15), "The serum potassium concentration is within the normal range.") << typed;
    EXPECT_EQ(trimmedRow(result.screen, 16), "The patient is not hyperkalemic.") << typed;
    EXPECT_EQ(trimmedRow(result.screen, 17), "") << typed;
    EXPECT_EQ(trimmedRow(result.screen, 20), repeatShown) << typed;
  }
  // A low one, up to 3.5 as hypok takes it: a sentence a row, below 2.5
  // where its treatment is, and below 1.5 a repeat sample.
  const std::string severe = "Below 2.5 or with ECG change: IV K+ with ECG monitoring (see hypok).";
  const std::string repeat = "A value this low is rarely real: repeat the sample at once.";
  struct Low {
    const char* typed;
    std::string row17;
    std::string row18;
  };
  const Low lows[] = {
      {"3.5", "", ""}, {"2.5", "", ""}, {"2.4", severe, ""}, {"1.5", severe, ""}, {"1.4", severe, repeat},
      {"0.1", severe, repeat},
  };
  for (const Low& low : lows) {
    const auto result = runHyperk(Script(low.typed).type("\ry"));
    EXPECT_EQ(trimmedRow(result.screen, 15), "The serum potassium concentration is below the normal range.") << low.typed;
    EXPECT_EQ(trimmedRow(result.screen, 16), "The patient is hypokalemic, not hyperkalemic.") << low.typed;
    EXPECT_EQ(trimmedRow(result.screen, 17), low.row17) << low.typed;
    EXPECT_EQ(trimmedRow(result.screen, 18), low.row18) << low.typed;
    EXPECT_EQ(trimmedRow(result.screen, 19), "") << low.typed;
    EXPECT_EQ(trimmedRow(result.screen, 20), repeatShown) << low.typed;
  }
}

TEST(RefusedPotassium, SaysWhyUnderThePromptUntilTheNextKey) {
  const std::pair<const char*, const char*> refusals[] = {
      {"68", "68 is not a potassium in meq/l (0.1 to 10); 6.8?"},
      {"0.09", "0.09 is not a potassium in meq/l (0.1 to 10)"},
  };
  for (const auto& [typed, reason] : refusals) {
    const Script refused = Script(typed).enter();
    const auto result = runHyperk(Script(refused).type("6"));
    const Screen& again = screenAfter(result, refused);
    EXPECT_EQ(again.bells(), 1) << typed;
    EXPECT_EQ(trimmedRow(again, 20), potassiumPrompt) << typed;
    EXPECT_EQ(trimmedRow(again, 21), reason) << typed;
    EXPECT_EQ(again.cursorColumn(), static_cast<int>(potassiumPrompt.size()) + 1) << typed;
    // The value is typed again, and the reason goes at its first key.
    EXPECT_EQ(trimmedRow(result.screen, 20), potassiumPrompt + "6") << typed;
    EXPECT_EQ(trimmedRow(result.screen, 21), "") << typed;
  }
}

TEST(TypedLine, StopsAtColumn79WithTheBell) {
  // The potassium is typed from column 61: 19 characters fit.
  const Script typed(std::string(25, '1'));
  const auto result = runHyperk(Script(typed).enter());
  const Screen& full = screenAfter(result, typed);
  EXPECT_EQ(full.bells(), 6);
  EXPECT_EQ(full.row(20), potassiumPrompt + std::string(19, '1') + " ");
  for (int row = 21; row <= 24; ++row) EXPECT_EQ(trimmedRow(full, row), "") << row;
  EXPECT_EQ(full.cursorColumn(), 80);
}

TEST(Leftovers, NothingOfAnEarlierTextStaysBesideALaterPrompt) {
  // A potassium of 19 characters, accepted, fills row 20 to column 79.
  const std::string longPotassium = "4.500000000000000000";
  const std::string longPh = "7.0" + std::string(41, '0');  // from column 36 to 79
  struct Case {
    const char* name;
    Script keys;
    int row;           // a row that must hold only `text`
    std::string text;  // trailing blanks aside
  };
  const Case cases[] = {
      {"question declined", Script("7.5\rn y7\rN"), 17, ""},
      {"confirmation after a long entry", Script(longPotassium.substr(0, 19)).enter(), 20, "Is this correct? (Y/N)"},
      {"short repeat after a long entry", Script(longPotassium.substr(0, 19)).type("\ry"), 20,
repeatShown},
      {"question after a long pH", Script("7.5\rn y5\r").type(longPh).enter(), 20, ""},
  };
  for (const Case& c : cases) {
    const auto result = runHyperk(c.keys);
    EXPECT_TRUE(result.ranOut()) << c.name;
    EXPECT_EQ(trimmedRow(result.screen, c.row), c.text) << c.name << ":\n" << result.screen.dump();
    for (int row = 21; row <= 24; ++row) EXPECT_EQ(trimmedRow(result.screen, row), "") << c.name << " row " << row;
  }
}

}  // namespace
}  // namespace lytes::test
