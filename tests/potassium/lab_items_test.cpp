#include "lab_items.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_run.h"

namespace lytes::test {
namespace {

struct EntryCase {
  const LabForm* form;
  int item;
  const char* typed;
  const char* stored;  // "-9" when the entry is refused
};

// Runs one entry; a refused entry asks again, and the script then runs out.
ScriptedRun enter(const LabForm& form, int item, const std::string& typed, std::string& stored) {
  return runScripted(
      [&](Console& console) {
        LabItems items(console, form);
        try {
          items.enterLabValue(item);
        } catch (...) {
          stored = items[item].valueText;
          throw;
        }
        stored = items[item].valueText;
      },
      Script(typed + "\r"));
}

TEST(EnterLabValue, AcceptsOnlyValuesWithinTheLimits) {
  const EntryCase cases[] = {
      {&hypokalemiaForm, 1, "3.5", " 3.5"},   {&hypokalemiaForm, 1, "0.1", " .1"},
      {&hypokalemiaForm, 1, "0", "-9"},       {&hypokalemiaForm, 1, "abc", "-9"},
      {&hypokalemiaForm, 1, "0.09", "-9"},    {&hypokalemiaForm, 7, "7.44", "-9"},
      {&hypokalemiaForm, 7, "7.45", " 7.45"}, {&hypokalemiaForm, 7, "8.5", " 8.5"},
      {&hypokalemiaForm, 7, "8.6", "-9"},     {&hypokalemiaForm, 3, "200", " 200"},
      {&hypokalemiaForm, 3, "200.1", "-9"},   {&hypokalemiaForm, 4, "200", " 200"},
      {&hypokalemiaForm, 5, "200.1", "-9"},   {&hypokalemiaForm, 6, "100", " 100"},
      {&hypokalemiaForm, 6, "101", "-9"},     {&hypokalemiaForm, 3, "20abc", "-9"},
      {&hyperkalemiaForm, 1, "0.1", " .1"},   {&hyperkalemiaForm, 1, "10", " 10"},
      {&hyperkalemiaForm, 1, "0.09", "-9"},   {&hyperkalemiaForm, 1, "10.01", "-9"},
      {&hyperkalemiaForm, 1, "6.5", " 6.5"},  {&hyperkalemiaForm, 1, "5.0000001", " 5"},
      {&hyperkalemiaForm, 1, "abc", "-9"},    {&hyperkalemiaForm, 1, "5abc", "-9"},
      {&hyperkalemiaForm, 1, "", "-9"},       {&hyperkalemiaForm, 7, "7.37", " 7.37"},
      {&hyperkalemiaForm, 7, "7.38", "-9"},   {&hyperkalemiaForm, 7, "5.5", " 5.5"},
      {&hyperkalemiaForm, 7, "5.49", "-9"},
  };
  for (const auto& c : cases) {
    std::string stored;
    const auto result = enter(*c.form, c.item, c.typed, stored);
    const bool accepted = std::string(c.stored) != "-9";
    const std::string label = std::string(c.form == &hypokalemiaForm ? "hypok" : "hyperk") + " item " +
                              std::to_string(c.item) + " «" + c.typed + "»";
    EXPECT_EQ(stored, c.stored) << label;
    EXPECT_EQ(result.ending, accepted ? ScriptedRun::Ending::Returned : ScriptedRun::Ending::ScriptRanOut)
        << label;
    EXPECT_EQ(result.screen.bells(), accepted ? 0 : 1) << label;
  }
}

// The pH bounds are compared in single precision, as the rules write them: a
// typed 7.4400001 is the single-precision 7.44 and refused by hypok, though
// above 7.44 in double precision; the next value that rounds past it is
// taken. The same holds for hyperk's bound 7.38 from below.
TEST(EnterLabValue, PhBoundsAreComparedInSinglePrecision) {
  const EntryCase cases[] = {
      {&hypokalemiaForm, 7, "7.4400001", "-9"},
      {&hypokalemiaForm, 7, "7.4400003", " 7.440001"},
      {&hyperkalemiaForm, 7, "7.3799999", "-9"},
      {&hyperkalemiaForm, 7, "7.3799997", " 7.38"},
  };
  for (const auto& c : cases) {
    std::string stored;
    enter(*c.form, c.item, c.typed, stored);
    EXPECT_EQ(stored, c.stored) << (c.form == &hypokalemiaForm ? "hypok «" : "hyperk «") << c.typed << "»";
  }
}

// A refused value says why on the row under its prompt (hypok 18, hyperk 21)
// while it is typed again, and the reason goes at the next key.
TEST(EnterLabValue, ARefusedValueSaysWhyUnderItsPromptUntilTheNextKey) {
  struct Case {
    const LabForm* form;
    int item;
    const char* typed;
    const char* reason;
  };
  const Case cases[] = {
      {&hyperkalemiaForm, 1, "68", "68 is not a potassium in meq/l (0.1 to 10); 6.8?"},
      {&hyperkalemiaForm, 1, "0.09", "0.09 is not a potassium in meq/l (0.1 to 10)"},
      {&hyperkalemiaForm, 1, "100", "100 is not a potassium in meq/l (0.1 to 10); 10?"},
      {&hyperkalemiaForm, 1, "101", "101 is not a potassium in meq/l (0.1 to 10)"},
      {&hyperkalemiaForm, 1, "6,8", "6,8 is not a number: type a decimal point (6.8)."},
      {&hyperkalemiaForm, 1, "6.8abc", "6.8abc is not a number: type a potassium in meq/l (0.1 to 10)."},
      {&hyperkalemiaForm, 1, "  ", "Type a potassium in meq/l (0.1 to 10), then press RETURN."},
      {&hyperkalemiaForm, 7, "7.38", "7.38 is not a pH of acidemia (5.5 up to below 7.38)"},
      {&hyperkalemiaForm, 7, "72", "72 is not a pH of acidemia (5.5 up to below 7.38); 7.2?"},
      {&hyperkalemiaForm, 7, "7.0000000000000000000000000000001x",
       "That entry is not a number: type a pH of acidemia (5.5 up to below 7.38)."},
      {&hyperkalemiaForm, 3, "2000", "2000 is not a urine potassium in meq/l (0.1 to 200); 200?"},
      {&hypokalemiaForm, 1, "0.09", "0.09 is not a potassium in meq/l (0.1 to 3.5)"},
      {&hypokalemiaForm, 1, "0", "0 is not a potassium in meq/l (0.1 to 3.5)"},
      {&hypokalemiaForm, 1, "-2.5", "-2.5 is not a potassium in meq/l (0.1 to 3.5)"},
      {&hypokalemiaForm, 4, "250", "250 is not a urine sodium in meq/l (0.1 to 200); 25?"},
      {&hypokalemiaForm, 5, "0", "0 is not a urine chloride in meq/l (0.1 to 200)"},
      {&hypokalemiaForm, 6, "240", "240 is not a bicarbonate in meq/l (0.1 to 100); 24?"},
      {&hypokalemiaForm, 7, "7.44", "7.44 is not a pH of alkalemia (above 7.44, up to 8.5)"},
      {&hypokalemiaForm, 7, "75", "75 is not a pH of alkalemia (above 7.44, up to 8.5); 7.5?"},
      {&hypokalemiaForm, 7, "8.6", "8.6 is not a pH of alkalemia (above 7.44, up to 8.5)"},
  };
  for (const auto& c : cases) {
    const bool hypok = c.form == &hypokalemiaForm;
    const int promptRow = hypok ? 17 : 20;
    const std::string label =
        std::string(hypok ? "hypok" : "hyperk") + " item " + std::to_string(c.item) + " «" + c.typed + "»";
    const Script refused = Script(c.typed).enter();
    const auto result = runScripted(
        [&](Console& console) {
          LabItems items(console, *c.form);
          items.enterLabValue(c.item);
        },
        Script(refused).type("1"));
    const Screen& again = result.atKeys.at(refused.keys().size());
    EXPECT_EQ(trimmedRow(again, promptRow + 1), c.reason) << label;
    EXPECT_LE(std::string(c.reason).size(), 79u) << label;
    EXPECT_EQ(again.bells(), 1) << label;
    EXPECT_EQ(again.cursorRow(), promptRow) << label;
    EXPECT_EQ(again.cursorColumn(), hypok ? 63 : static_cast<int>(trimmedRow(again, promptRow).size()) + 1) << label;
    EXPECT_EQ(trimmedRow(result.screen, promptRow + 1), "") << label << ": still there after the next key";
    EXPECT_TRUE(result.atPauses.empty()) << label;
  }
}

TEST(EnterLabValue, HypokalemiaKeepsItsDefinitionMessageForAPotassiumAbove35) {
  for (const char* typed : {"68", "3.6"}) {
    const Script refused = Script(typed).enter();
    const auto result = runScripted(
        [](Console& console) {
          LabItems items(console, hypokalemiaForm);
          items.enterLabValue(measuredPotassiumItem);
        },
        Script(refused).type("3"));
    ASSERT_EQ(result.atPauses.size(), 1u) << typed;
    EXPECT_EQ(trimmedRow(result.atPauses[0], 21),
              "Hypokalemia is defined here as a serum potassium less than 3.6 Meq/L.")
        << typed;
    const Screen& again = result.atKeys.at(refused.keys().size());
    for (int row = 18; row <= 22; ++row) EXPECT_EQ(trimmedRow(again, row), "") << typed << " row " << row;
  }
}

TEST(EnterLabValue, HypokalemiaPromptStandsOnRow17WithTheEntryAtColumn63) {
  std::string stored;
  const auto result = enter(hypokalemiaForm, 1, "3.2", stored);
  const Screen& asked = result.atKeys[0];
  EXPECT_EQ(trimmedRow(asked, 17), "Enter the measured serum potassium in meq/l and press RETURN");
  EXPECT_EQ(asked.cursorRow(), 17);
  EXPECT_EQ(asked.cursorColumn(), 63);
  EXPECT_EQ(result.screen.text(17, 63, 3), "3.2");
  EXPECT_EQ(result.screen.cursorRow(), 20);
  EXPECT_EQ(result.screen.cursorColumn(), 1);
}

TEST(EnterLabValue, HypokalemiaPromptsAreWordedPerItem) {
  const std::pair<int, const char*> prompts[] = {
      {3, "Enter the urine potassium in meq/l and press RETURN"},
      {4, "Enter the urine sodium in meq/l and press RETURN"},
      {5, "Enter the urine chloride in meq/l and press RETURN"},
      {6, "Enter the serum bicarbonate in meq/l and press RETURN"},
      {7, "Enter the serum pH and press RETURN"},
  };
  for (const auto& [item, prompt] : prompts) {
    std::string stored;
    const auto result = enter(hypokalemiaForm, item, "", stored);
    EXPECT_EQ(trimmedRow(result.atKeys[0], 17), prompt);
  }
}

TEST(EnterLabValue, HypokalemiaBlanksRows15To23AndErasesARefusedEntry) {
  const auto result = runScripted(
      [](Console& console) {
        for (int row = 15; row <= 23; ++row) {
          console.locate(row, 1);
          console.print(std::string(80, 'x'));
        }
        LabItems items(console, hypokalemiaForm);
        items.enterLabValue(3);
      },
      Script("250\r1\r"));
  for (int row = 15; row <= 23; ++row)
    if (row != 17) {
      EXPECT_EQ(trimmedRow(result.atKeys[0], row), "") << row;
    }
  EXPECT_EQ(result.atKeys[4].text(17, 63, 3), "   ");
  EXPECT_EQ(result.screen.text(17, 63, 3), "1  ");
}

TEST(EnterLabValue, HypokalemiaAboveTheDefinitionShowsTheMessageForAMoment) {
  const auto result = runScripted(
      [](Console& console) {
        LabItems items(console, hypokalemiaForm);
        items.enterLabValue(1);
      },
      Script("3.55\r12\r3.4\r"));
  EXPECT_EQ(result.ending, ScriptedRun::Ending::Returned);
  EXPECT_EQ(result.screen.bells(), 2);
  ASSERT_EQ(result.atPauses.size(), 2u);
  EXPECT_EQ(trimmedRow(result.atPauses[0], 21),
            "Hypokalemia is defined here as a serum potassium less than 3.6 Meq/L.");
  EXPECT_EQ(trimmedRow(result.atPauses[0], 22), "The value you have entered is out of range.");
  EXPECT_GE(result.pauseLengths[0].count(), 1000);
  EXPECT_LE(result.pauseLengths[0].count(), 2000);
  EXPECT_EQ(trimmedRow(result.screen, 21), "");
  EXPECT_EQ(trimmedRow(result.screen, 22), "");
}

TEST(EnterLabValue, HyperkalemiaAsksOnRow20RightAfterThePrompt) {
  const auto result = runScripted(
      [](Console& console) {
        LabItems items(console, hyperkalemiaForm);
        items.enterLabValue(3);
      },
      Script("250\r9\r"));
  const std::string prompt = "Enter the urine potassium concentration in meq/l and press RETURN";
  EXPECT_EQ(result.atKeys[0].row(20).substr(0, prompt.size()), prompt);
  EXPECT_EQ(result.atKeys[0].cursorColumn(), static_cast<int>(prompt.size()) + 1);
  // The refused entry does not stay beside the new one.
  EXPECT_EQ(trimmedRow(result.screen, 20), prompt + "9");
  EXPECT_EQ(result.screen.bells(), 1);
}

TEST(ValueLine, AlignsLabelValueAndUnits) {
  runScripted(
      [](Console& console) {
        LabItems hypo(console, hypokalemiaForm);
        hypo[1].valueText = " 3.2";
        EXPECT_EQ(hypo.valueLineOf(1), "measured serum potassium:      3.2 meq/l");
        hypo[3].valueText = " 150";
        EXPECT_EQ(hypo.valueLineOf(3), "urine potassium:" + std::string(13, ' ') + "  150 meq/l");
        hypo[7].valueText = " 8";
        EXPECT_EQ(hypo.valueLineOf(7), "serum pH:" + std::string(20, ' ') + "  8.0  ");
        hypo[7].valueText = " 7.5";
        EXPECT_EQ(hypo.valueLineOf(7), "serum pH:" + std::string(20, ' ') + "  7.5  ");
        hypo[2].valueText = " 3.5";
        EXPECT_EQ(hypo.valueLineOf(2), "corrected serum potassium:" + std::string(5, ' ') + "3.5 meq/l");

        LabItems hyper(console, hyperkalemiaForm);
        hyper[7].valueText = " 7.2";
        EXPECT_EQ(hyper.valueLineOf(7), "serum pH:" + std::string(20, ' ') + "  7.2" + std::string(6, ' '));
        hyper[2].valueText = "-5.3";
        EXPECT_EQ(hyper.valueLineOf(2), "corrected serum potassium:" + std::string(4, ' ') + "-5.3 meq/l");
      },
      {});
}

TEST(ShowEnteredValues, ShowsEnteredItemsAtTheirRowsAndLeavesOthers) {
  const auto result = runScripted(
      [](Console& console) {
        console.locate(9, 1);
        console.print("untouched");
        LabItems items(console, hypokalemiaForm);
        items[1].valueText = " 3";
        items[7].valueText = " 7.5";
        items.showEnteredValues("Alkalemia (pH > 7.44) is present.", "");
      },
      {});
  EXPECT_EQ(trimmedRow(result.screen, 3), "measured serum potassium:        3 meq/l");
  EXPECT_EQ(trimmedRow(result.screen, 6), "serum pH:" + std::string(20, ' ') + "  7.5");
  EXPECT_EQ(trimmedRow(result.screen, 4), "");
  EXPECT_EQ(trimmedRow(result.screen, 9), "untouched");
  EXPECT_EQ(trimmedRow(result.screen, 12), "Alkalemia (pH > 7.44) is present.");
  EXPECT_EQ(result.screen.cursorRow(), 16);
}

TEST(ShowEnteredValues, HyperkalemiaPrintsFindingOnRow8AndConclusionOnRow10) {
  const auto result = runScripted(
      [](Console& console) {
        LabItems items(console, hyperkalemiaForm);
        items[1].valueText = " 6.5";
        items.showEnteredValues("Leukocytosis is present.", "The observed hyperkalemia may be due to");
      },
      {});
  EXPECT_EQ(trimmedRow(result.screen, 3), "measured serum potassium:      6.5 meq/l");
  EXPECT_EQ(trimmedRow(result.screen, 8), "Leukocytosis is present.");
  EXPECT_EQ(trimmedRow(result.screen, 10), "The observed hyperkalemia may be due to");
  EXPECT_EQ(result.screen.cursorRow(), 10);
}

}  // namespace
}  // namespace lytes::test
