// The class of volume loss is read by its value: texts of one class give the
// same results and protocol as its digit, and texts that are no whole class
// from 1 to 5 are refused. The man typed in inches and pounds has 4850 ml.
#include <gtest/gtest.h>

#include <string>

#include "volres_session.h"

namespace lytes {
namespace {

using testing::manInInchesAndPounds;
using testing::runSession;
using testing::Script;
using testing::toClosingPrompt;
using testing::toHelpQuestion;
using testing::trimmedRow;
using testing::volres;

TEST(LossClass, EveryTextOfAClassIsCostedAsThatClass) {
  struct Case {
    const char* typed;
    const char* loss;
    const char* replacement;
  };
  const Case cases[] = {
      {"3", "Estimated Volume Loss :         1450 mls", "Estimated Volume Replacement :  1450 mls"},
      {" 3", "Estimated Volume Loss :         1450 mls", "Estimated Volume Replacement :  1450 mls"},
      {"3 ", "Estimated Volume Loss :         1450 mls", "Estimated Volume Replacement :  1450 mls"},
      {"03", "Estimated Volume Loss :         1450 mls", "Estimated Volume Replacement :  1450 mls"},
      {"3.0", "Estimated Volume Loss :         1450 mls", "Estimated Volume Replacement :  1450 mls"},
      {" 4 ", "Estimated Volume Loss :         1450 mls", "Estimated Volume Replacement :  1450 mls"},
      {"5", "Estimated Volume Loss :       > 1690 mls", "Estimated Volume Replacement :  2420 mls"},
      {"5.0", "Estimated Volume Loss :       > 1690 mls", "Estimated Volume Replacement :  2420 mls"},
      {"02", "Estimated Volume Loss :          970 mls", "Estimated Volume Replacement :   970 mls"},
  };
  for (const Case& c : cases) {
    const auto result = runSession(volres, toHelpQuestion(manInInchesAndPounds(), c.typed));
    EXPECT_EQ(result.screen.bells(), 0) << "«" << c.typed << "»";
    EXPECT_EQ(trimmedRow(result.screen, 5), c.loss) << "«" << c.typed << "»";
    EXPECT_EQ(trimmedRow(result.screen, 6), c.replacement) << "«" << c.typed << "»";
  }
}

TEST(LossClass, TheProtocolOfAClassTextIsThatOfItsDigit) {
  for (char hemorrhage : {'y', 'n'})
    for (const auto& [typed, digit] : {std::pair{" 3", "3"}, {"03", "3"}, {"3.0", "3"}, {"5 ", "5"}, {"+2", "2"}}) {
      const auto asDigit = runSession(volres, toClosingPrompt(manInInchesAndPounds(), digit, hemorrhage));
      const auto asTyped = runSession(volres, toClosingPrompt(manInInchesAndPounds(), typed, hemorrhage));
      EXPECT_EQ(asTyped.screen.dump(), asDigit.screen.dump()) << "«" << typed << "» hemorrhage " << hemorrhage;
      EXPECT_EQ(asTyped.screen.bells(), 0) << "«" << typed << "»";
    }
}

TEST(LossClass, TextsThatAreNoWholeClassRingAndAreReadAgainOnTheSameRow) {
  const Script toClasses = Script(" ").then(manInInchesAndPounds()).type("y ");
  for (const char* refused : {"3.5", "2.5", "4.9", "0", "6", "3,2", "1e3", "3.2abc", "3.2.1", "0x10", "", "   ",
                              "-3", "3-"}) {
    const Script typed = Script(toClasses).type(refused).enter();
    const auto result = runSession(volres, Script(typed).type("3\r"));
    const Screen& again = result.atKeys.at(typed.keys().size());
    const std::string label = std::string("«") + refused + "»";
    EXPECT_EQ(again.bells(), 1) << label;
    // The refused line is blanked and the next one is typed on row 23 again.
    EXPECT_EQ(trimmedRow(again, 23), "") << label;
    EXPECT_EQ(trimmedRow(again, 24), "") << label;
    EXPECT_EQ(again.cursorRow(), 23) << label;
    EXPECT_EQ(again.cursorColumn(), 1) << label;
    // The class typed after it is taken.
    EXPECT_EQ(trimmedRow(result.screen, 5), "Estimated Volume Loss :         1450 mls") << label;
  }
}

}  // namespace
}  // namespace lytes
