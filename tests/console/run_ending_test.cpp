#include "run_ending.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "endings.h"
#include "scripted_run.h"

namespace lytes::test {
namespace {

// Every way a program body can end, as the terminal's runMain and the
// page's chain both report it.
TEST(RunEnding, TellsEachWayOut) {
  struct Case {
    const char* what;
    ProgramBody body;
    std::optional<std::string> next;
    std::string failure;
  };
  const Case cases[] = {
      {"returns", [](Console&) {}, std::nullopt, ""},
      {"hands over", [](Console& console) { console.runProgram("volres"); }, "volres", ""},
      {"fatal error", [](Console&) { throw FatalError{"cannot find the screen text file X.SCR"}; }, std::nullopt,
       "cannot find the screen text file X.SCR"},
      {"input ended", [](Console&) { throw InputEnded{}; }, std::nullopt, "the keyboard input has ended"},
      {"other exception", [](Console&) { throw std::runtime_error("out of memory"); }, std::nullopt,
       "out of memory"},
  };
  for (const Case& c : cases) {
    Screen screen;
    ScriptedTerminal terminal({});
    Console console(screen, terminal, packageScreens());
    const RunEnding ending = runToEnd(c.body, console);
    EXPECT_EQ(ending.next, c.next) << c.what;
    EXPECT_EQ(ending.failure, c.failure) << c.what;
  }
}

TEST(RunEnding, NamesTheProgramThatCannotBeFound) {
  EXPECT_EQ(noSuchProgram("hypok2"), "cannot start hypok2: no such program");
}

}  // namespace
}  // namespace lytes::test
