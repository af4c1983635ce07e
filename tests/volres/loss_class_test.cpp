// The class of volume loss, typed below the class screen and read by its
// value: texts of one class give the same results and protocol as its digit,
// and texts that are no whole class from 1 to 5 are refused and read again on
// the same row. Only class 5 shows its loss as a lower bound ("> "). The man
// typed in inches and pounds has 4850 ml, the woman typed in metric units
// 5000 ml.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "replacement.h"
#include "screen_files.h"
#include "volres_runs.h"

namespace lytes::test {
namespace {

TEST(LossClass, OnlyAWholeClassFromOneToFiveIsAcceptedAndKeptAsItsDigit) {
  const std::pair<const char*, int> accepted[] = {
      {"1", 1}, {"5", 5}, {"03", 3}, {" 3", 3}, {"3 ", 3}, {"3.0", 3}, {"+4", 4}, {"2.", 2},
  };
  for (const auto& [typed, kept] : accepted) EXPECT_EQ(acceptedLossClass(typed), kept) << "«" << typed << "»";
  for (const char* typed : {"", "   ", "0", "6", "0.99", "5.01", "3.5", "2.5", "4.9", "abc", "-1", "5x", "3,2",
                            "1e3", "3.2.1", "0x10"})
    EXPECT_EQ(acceptedLossClass(typed), std::nullopt) << "«" << typed << "»";
}

// Keys up to the class screen: its first wait is the wait for the class.
Script toClassScreen() { return Script(" ").then(womanInMetricUnits()).type("y "); }

TEST(ClassEntry, IsTypedBelowTheClassScreen) {
  const Script keys = toClassScreen();
  const auto result = runScripted(volres, keys);
  const ScreenLines classes = loadScreenFile("BVDEF.SCR", packageScreens());
  for (int row = 1; row <= 22; ++row) EXPECT_EQ(trimmedRow(result.screen, row), trimmed(classes[row - 1])) << row;
  EXPECT_EQ(result.screen.cursorRow(), 23);
  EXPECT_EQ(result.screen.cursorColumn(), 1);
}

TEST(ClassEntry, RefusedClassesAreReadAgainOnTheSameRowBelowTheClassTable) {
  // Six refusals, one of them a line typed to column 79.
  const std::string fullLine(79, '9');
  const Script keys = toClassScreen().type("\r0\r6\rabc\r3.5\r" + fullLine + "\r5");
  const auto result = runScripted(volres, Script(keys).enter());
  const ScreenLines classes = loadScreenFile("BVDEF.SCR", packageScreens());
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
  EXPECT_EQ(trimmedRow(result.screen, 5), "Estimated Volume Loss :       > 1750 mls, class 5 (ATLS IV)");
  EXPECT_EQ(result.screen.bells(), 6);
}

TEST(LossClass, EveryTextOfAClassIsCostedAsThatClassAndOnlyClassFiveIsMarked) {
  const Script man = manInInchesAndPounds();
  const Script woman = womanInMetricUnits();
  struct Case {
    const Script& patient;
    const char* typed;
    const char* loss;
    const char* replacement;
  };
  const Case cases[] = {
      {man, "3", "Estimated Volume Loss :         1450 mls, class 3 (ATLS III)", "Estimated Volume Replacement :  1450 mls"},
      {man, " 3", "Estimated Volume Loss :         1450 mls, class 3 (ATLS III)", "Estimated Volume Replacement :  1450 mls"},
      {man, "3 ", "Estimated Volume Loss :         1450 mls, class 3 (ATLS III)", "Estimated Volume Replacement :  1450 mls"},
      {man, "03", "Estimated Volume Loss :         1450 mls, class 3 (ATLS III)", "Estimated Volume Replacement :  1450 mls"},
      {man, "3.0", "Estimated Volume Loss :         1450 mls, class 3 (ATLS III)", "Estimated Volume Replacement :  1450 mls"},
      {man, " 4 ", "Estimated Volume Loss :         1450 mls, class 4 (ATLS III)", "Estimated Volume Replacement :  1450 mls"},
      {man, "5", "Estimated Volume Loss :       > 1690 mls, class 5 (ATLS IV)", "Estimated Volume Replacement :  2420 mls"},
      {man, "5.0", "Estimated Volume Loss :       > 1690 mls, class 5 (ATLS IV)", "Estimated Volume Replacement :  2420 mls"},
      {man, "02", "Estimated Volume Loss :          970 mls, class 2 (ATLS II)", "Estimated Volume Replacement :   970 mls"},
      {woman, "5", "Estimated Volume Loss :       > 1750 mls, class 5 (ATLS IV)", "Estimated Volume Replacement :  2500 mls"},
      {woman, "05", "Estimated Volume Loss :       > 1750 mls, class 5 (ATLS IV)", "Estimated Volume Replacement :  2500 mls"},
      {woman, "03", "Estimated Volume Loss :         1500 mls, class 3 (ATLS III)", "Estimated Volume Replacement :  1500 mls"},
      {woman, "4", "Estimated Volume Loss :         1500 mls, class 4 (ATLS III)", "Estimated Volume Replacement :  1500 mls"},
      {woman, "1", "Estimated Volume Loss :         1000 mls, class 1 (ATLS I)", "Estimated Volume Replacement :  1000 mls"},
  };
  for (const Case& c : cases) {
    const auto result = runScripted(volres, toHelpQuestion(c.patient, c.typed));
    const std::string label = std::string(&c.patient == &man ? "man" : "woman") + " «" + c.typed + "»";
    EXPECT_EQ(result.screen.bells(), 0) << label;
    EXPECT_EQ(trimmedRow(result.screen, 5), c.loss) << label;
    EXPECT_EQ(trimmedRow(result.screen, 6), c.replacement) << label;
  }
}

TEST(LossClass, TheProtocolOfAClassTextIsThatOfItsDigit) {
  for (char hemorrhage : {'y', 'n'})
    for (const auto& [typed, digit] : {std::pair{" 3", "3"}, {"03", "3"}, {"3.0", "3"}, {"5 ", "5"}, {"+2", "2"}}) {
      const auto asDigit = runScripted(volres, toClosingPrompt(manInInchesAndPounds(), digit, hemorrhage));
      const auto asTyped = runScripted(volres, toClosingPrompt(manInInchesAndPounds(), typed, hemorrhage));
      EXPECT_EQ(asTyped.screen.dump(), asDigit.screen.dump()) << "«" << typed << "» hemorrhage " << hemorrhage;
      EXPECT_EQ(asTyped.screen.bells(), 0) << "«" << typed << "»";
    }
}

TEST(LossClass, TextsThatAreNoWholeClassRingAndAreReadAgainOnTheSameRow) {
  const Script toClasses = Script(" ").then(manInInchesAndPounds()).type("y ");
  for (const char* refused : {"3.5", "2.5", "4.9", "0", "6", "3,2", "1e3", "3.2abc", "3.2.1", "0x10", "", "   ",
                              "-3", "3-"}) {
    const Script typed = Script(toClasses).type(refused).enter();
    const auto result = runScripted(volres, Script(typed).type("3\r"));
    const Screen& again = result.atKeys.at(typed.keys().size());
    const std::string label = std::string("«") + refused + "»";
    EXPECT_EQ(again.bells(), 1) << label;
    // The refused line is blanked and the next one is typed on row 23 again.
    EXPECT_EQ(trimmedRow(again, 23), "") << label;
    EXPECT_EQ(trimmedRow(again, 24), "") << label;
    EXPECT_EQ(again.cursorRow(), 23) << label;
    EXPECT_EQ(again.cursorColumn(), 1) << label;
    // The class typed after it is taken.
    EXPECT_EQ(trimmedRow(result.screen, 5), "Estimated Volume Loss :         1450 mls, class 3 (ATLS III)") << label;
  }
}

}  // namespace
}  // namespace lytes::test
