#include <gtest/gtest.h>

#include "orla_program.h"

#include "session.h"

namespace lytes::test {
namespace {

const ProgramBody menu = orlaProgram.run;

TEST(Menu, ShowsTheProgramsAndQuit) {
  const auto result = runSession(menu, {});
  const std::string screen = result.screen.dump();
  for (const char* entry : {"<1>  Volume resuscitation", "<2>  Hypokalemia", "<3>  Hyperkalemia",
                            "<4>  Sodium disorders (low or high serum sodium)", "<Q>  Quit"})
    EXPECT_NE(screen.find(entry), std::string::npos) << entry;
  EXPECT_NE(trimmedRow(result.screen, 1).find("Fluid and Electrolyte Disorders"), std::string::npos);
  EXPECT_EQ(trimmedRow(result.screen, 4), "    Decision support for volume resuscitation and electrolyte disorders.");
  EXPECT_TRUE(result.screen.inverse(1, 40));
}

TEST(Menu, NumberKeysStartThePrograms) {
  EXPECT_TRUE(runSession(menu, Script("1")).handedOverTo("volres"));
  EXPECT_TRUE(runSession(menu, Script("2")).handedOverTo("hypok"));
  EXPECT_TRUE(runSession(menu, Script("3")).handedOverTo("hyperk"));
  EXPECT_TRUE(runSession(menu, Script("4")).handedOverTo("hypona"));
}

TEST(Menu, QuitKeysEndTheMenu) {
  for (const std::string quit : {"Q", "q", "\x1b"}) {
    const auto result = runSession(menu, Script().key(quit));
    EXPECT_EQ(result.ending, SessionResult::Ending::Returned) << quit;
    EXPECT_EQ(result.screen.bells(), 0);
  }
}

TEST(Menu, OtherKeysRingTheBell) {
  const auto result = runSession(menu, Script("x5\r").key(keys::leftArrow).type("2"));
  EXPECT_EQ(result.screen.bells(), 4);
  EXPECT_TRUE(result.handedOverTo("hypok"));
}

}  // namespace
}  // namespace lytes::test
