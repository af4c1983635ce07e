// The class of volume loss, the results screen, the hemorrhage question and
// the protocol screen. The patient typed in metric units has 5000 ml.
#include <gtest/gtest.h>

#include "numbers.h"
#include "screen_files.h"
#include "volres_session.h"

namespace lytes {
namespace {

using test::runSession;
using test::Script;
using test::toClosingPrompt;
using test::toHelpQuestion;
using test::trimmed;
using test::trimmedRow;
using test::volres;
using test::womanInMetricUnits;

// Keys up to the class screen: its first wait is the wait for the class.
Script toClassScreen() { return Script(" ").then(womanInMetricUnits()).type("y "); }

TEST(ClassEntry, IsTypedBelowTheClassScreen) {
  const Script keys = toClassScreen();
  const auto result = runSession(volres, keys);
  const ScreenLines classes = loadScreenFile("BVDEF.SCR", test::packageScreens());
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(trimmedRow(result.screen, row), trimmed(classes[row - 1])) << row;
  EXPECT_EQ(result.screen.cursorRow(), 23);
  EXPECT_EQ(result.screen.cursorColumn(), 1);
}

TEST(ClassEntry, RefusedClassesAreReadAgainOnTheSameRowBelowTheClassTable) {
  // Six refusals, one of them a line typed to column 79.
  const std::string fullLine(79, '9');
  const Script keys = toClassScreen().type("\r0\r6\rabc\r3.5\r" + fullLine + "\r5");
  const auto result = runSession(volres, Script(keys).enter());
  const ScreenLines classes = loadScreenFile("BVDEF.SCR", test::packageScreens());
  // Waiting with "5" typed: the class table is as the file shows it, and
  // nothing of a refused line is left beside the one being typed.
  const Screen& typing = result.atKeys[keys.keys().size()];
  EXPECT_EQ(typing.bells(), 6);
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(trimmedRow(typing, row), trimmed(classes[row - 1])) << row;
  EXPECT_EQ(trimmedRow(typing, 23), "5");
  EXPECT_EQ(trimmedRow(typing, 24), "");
  EXPECT_EQ(trimmedRow(typing, 25), "");
  EXPECT_EQ(typing.cursorRow(), 23);
  EXPECT_EQ(typing.cursorColumn(), 2);
  // Accepted: the results screen.
  EXPECT_EQ(trimmedRow(result.screen, 5), "Estimated Volume Loss :       > 1750 mls");
  EXPECT_EQ(result.screen.bells(), 6);
}

TEST(ResultsScreen, ShowsVolumesAndTheHelpQuestion) {
  // "q" at the help question is ignored without a bell.
  const auto result = runSession(volres, toHelpQuestion(womanInMetricUnits(), "3").type("q"));
  const char* const expected[25] = {
      "                              Volume Resuscitation",
      "",
      "",
      "Estimated Normal Blood Volume:  5000 mls",
      "Estimated Volume Loss :         1500 mls",
      "Estimated Volume Replacement :  1500 mls",
      "", "", "", "", "",
      "Would you like help designing a specific volume replacement protocol for",
      "your patient? (Y/N)",
      "", "", "", "", "", "", "", "", "", "", "", "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(result.screen, row), expected[row - 1]) << "row " << row;
  EXPECT_EQ(result.screen.bells(), 0);
  EXPECT_EQ(result.screen.cursorRow(), 14);
}

TEST(HemorrhageQuestion, IgnoresOtherKeysWithoutTheBell) {
  const Script keys = toHelpQuestion(womanInMetricUnits(), "3").type("yq");
  const auto result = runSession(volres, keys);
  EXPECT_EQ(result.screen.bells(), 0);
  EXPECT_EQ(trimmedRow(result.screen, 18), "Is the low intravascular volume the result of hemorrhage? (Y/N)");
  for (int row : {10, 12, 13, 17, 19, 22}) EXPECT_EQ(trimmedRow(result.screen, row), "") << "row " << row;
  EXPECT_EQ(trimmedRow(result.screen, 6), "Estimated Volume Replacement :  1500 mls");
}

TEST(ProtocolScreen, WorkedExampleToTheCharacter) {
  const auto result = runSession(volres, toClosingPrompt(womanInMetricUnits(), "3", 'y'));
  const char* const expected[25] = {
      "                              Volume Resuscitation",
      "",
      "",
      "Estimated Normal Blood Volume:  5000 mls",
      "Estimated Volume Loss :         1500 mls",
      "Estimated Volume Replacement :  1500 mls",
      "Volume loss is due to hemorrhage.",
      "",
      "RULES OF VOLUME REPLACEMENT",
      "1) 20% of infused crystalloid and about 60% of infused colloid solutions stay",
      "in the intravascular space",
      "2) When blood loss is < 20% of normal blood volume, volume replacement can be",
      " achieved without administering blood.",
      "",
      "SUGGESTED REPLACEMENT",
      "Administer  50% of the volume deficit as whole blood :  2 units of whole blood.",
      "  Administer  50% of the volume deficit as Crystalloid or Colloid:",
      " 3750 ml NL Saline or Lactated Ringer's  OR 1250 ml of 5% Albumin.",
      "Bleeding: blood components by the major hemorrhage protocol first, little",
      "crystalloid; in trauma tranexamic acid 1 g over 10 min within 3 h (CRASH-2).",
      "",
      "",
      "Press <M> for main menu or <R> to repeat this section.",
      "",
      "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(trimmedRow(result.screen, row), expected[row - 1]) << "row " << row;
  // The inverse headings end with their trailing blank; nothing else is inverse.
  for (int row = 2; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      const bool heading = (row == 9 && column <= 28) || (row == 15 && column <= 22);
      EXPECT_EQ(result.screen.inverse(row, column), heading) << "row " << row << " column " << column;
    }
  EXPECT_EQ(result.screen.cursorRow(), 23);
  EXPECT_EQ(result.screen.cursorColumn(), 56);
  EXPECT_EQ(result.screen.bells(), 0);
}

TEST(ProtocolScreen, SuggestedReplacementForEachClassAndHemorrhage) {
  struct Case {
    const char* typed;
    char hemorrhage;
    const char* rows[7];  // rows 4 to 7 and 16 to 18
  };
  // How to give the fluids, for every class: one form in bleeding, one without.
  const char* const bleeding[2] = {
      "Bleeding: blood components by the major hemorrhage protocol first, little",
      "crystalloid; in trauma tranexamic acid 1 g over 10 min within 3 h (CRASH-2).",
  };
  const char* const notBleeding[2] = {
      "Totals are a ceiling, not a prescription: 500 ml boluses, reassess each, expert",
      "help > 2000 ml (NICE CG174). Albumin only after large volumes, never in TBI.",
  };
  const Case cases[] = {
      {"5", 'y', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :       > 1750 mls",
                  "Estimated Volume Replacement :  2500 mls", "Volume loss is due to hemorrhage.",
                  "Administer  70% of the volume deficit as whole blood :  5 units of whole blood.",
                  "  Administer  30% of the volume deficit as Crystalloid or Colloid:",
                  " 3750 ml NL Saline or Lactated Ringer's  OR 1250 ml of 5% Albumin."}},
      {"5", 'n', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :       > 1750 mls",
                  "Estimated Volume Replacement :  2500 mls", "Volume loss is not due to hemorrhage.",
                  "Administer  Crystalloid or Colloid:      12500 ml NL Saline or Lactated Ringer's",
                  "  OR 4180 ml of 5% Albumin.", ""}},
      {"3", 'y', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :         1500 mls",
                  "Estimated Volume Replacement :  1500 mls", "Volume loss is due to hemorrhage.",
                  "Administer  50% of the volume deficit as whole blood :  2 units of whole blood.",
                  "  Administer  50% of the volume deficit as Crystalloid or Colloid:",
                  " 3750 ml NL Saline or Lactated Ringer's  OR 1250 ml of 5% Albumin."}},
      {"3", 'n', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :         1500 mls",
                  "Estimated Volume Replacement :  1500 mls", "Volume loss is not due to hemorrhage.",
                  "Administer  Crystalloid or Colloid:      7500 ml NL Saline or Lactated Ringer's",
                  " OR 2510 ml of 5% Albumin.", ""}},
      {"4.0", 'y', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :         1500 mls",
                    "Estimated Volume Replacement :  1500 mls", "Volume loss is due to hemorrhage.",
                    "Administer  50% of the volume deficit as whole blood :  2 units of whole blood.",
                    "  Administer  50% of the volume deficit as Crystalloid or Colloid:",
                    " 3750 ml NL Saline or Lactated Ringer's  OR 1250 ml of 5% Albumin."}},
      {" 2", 'y', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :         1000 mls",
                   "Estimated Volume Replacement :  1000 mls", "Volume loss is due to hemorrhage.",
                   "Administer  100% of the volume deficit as Crystalloid or Colloid:",
                   " 5000 ml NL Saline or Lactated Ringer's  OR 1670 ml of 5% Albumin.",
                   ""}},
      {"1", 'y', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :         1000 mls",
                  "Estimated Volume Replacement :  1000 mls", "Volume loss is due to hemorrhage.",
                  "Administer  100% of the volume deficit as Crystalloid or Colloid:",
                  " 5000 ml NL Saline or Lactated Ringer's  OR 1670 ml of 5% Albumin.",
                  ""}},
      {"1", 'n', {"Estimated Normal Blood Volume:  5000 mls", "Estimated Volume Loss :         1000 mls",
                  "Estimated Volume Replacement :  1000 mls", "Volume loss is not due to hemorrhage.",
                  "Administer  Crystalloid or Colloid:      5000 ml NL Saline or Lactated Ringer's",
                  " OR 1670 ml of 5% Albumin.", ""}},
  };
  for (const Case& c : cases) {
    const auto result = runSession(volres, toClosingPrompt(womanInMetricUnits(), c.typed, c.hemorrhage));
    const std::string label = std::string("class «") + c.typed + "» hemorrhage " + c.hemorrhage;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(trimmedRow(result.screen, 4 + k), c.rows[k]) << label << " row " << 4 + k;
    for (int k = 4; k < 7; ++k) EXPECT_EQ(trimmedRow(result.screen, 12 + k), c.rows[k]) << label << " row " << 12 + k;
    const char* const* advice = c.hemorrhage == 'y' ? bleeding : notBleeding;
    EXPECT_EQ(trimmedRow(result.screen, 19), advice[0]) << label;
    EXPECT_EQ(trimmedRow(result.screen, 20), advice[1]) << label;
    EXPECT_EQ(trimmedRow(result.screen, 23), "Press <M> for main menu or <R> to repeat this section.") << label;
    // Albumin is the only colloid offered, and the advice ends on its own rows.
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(trimmedRow(result.screen, row).find("tarch"), std::string::npos) << label << " row " << row;
    for (int row : {21, 22}) EXPECT_EQ(trimmedRow(result.screen, row), "") << label << " row " << row;
  }
}

}  // namespace
}  // namespace lytes
