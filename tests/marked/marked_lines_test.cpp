// The marked lines on the screen model: each row of the table marked or not
// as it says, and no row marked on any screen of these runs that the table
// does not list as marked.
#include "marked_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "program_chain.h"

namespace lytes::test {
namespace {

TEST(MarkedLines, TheTableRowsAreMarkedOrPlainAsListed) {
  for (const MarkedLinesCase& markedCase : markedLinesCases()) {
    SCOPED_TRACE(markedCase.name);
    const Screen screen = screenOfCase(markedCase);
    for (const std::string& text : markedCase.marked) {
      const auto row = rowBeginning(screen, text);
      ASSERT_TRUE(row) << "no single row begins with «" << text << "»:\n" << screen.dump();
      EXPECT_TRUE(rowIsMarked(screen, *row)) << "row " << *row << " is not marked:\n" << screen.dump();
    }
    for (const std::string& text : markedCase.plain) {
      const auto row = rowBeginning(screen, text);
      ASSERT_TRUE(row) << "no single row begins with «" << text << "»:\n" << screen.dump();
      EXPECT_TRUE(rowIsPlain(screen, *row)) << "row " << *row << " is marked:\n" << screen.dump();
    }
  }
}

TEST(MarkedLines, NoOtherRowIsMarkedOnAnyScreenOfTheirRuns) {
  std::set<std::string> listed;
  for (const MarkedLinesCase& markedCase : markedLinesCases())
    listed.insert(markedCase.marked.begin(), markedCase.marked.end());
  const auto isListed = [&](const std::string& row) {
    for (const std::string& text : listed)
      if (row.starts_with(text)) return true;
    return false;
  };
  for (const MarkedLinesCase& markedCase : markedLinesCases()) {
    SCOPED_TRACE(markedCase.name);
    ScriptedTerminal terminal(markedCase.keys);
    try {
      runChain("orla", terminal, packageScreens(), nullptr);
    } catch (const ScriptRanOut&) {
    }
    for (const Screen& screen : terminal.atKeys)
      for (int row = 1; row <= scrollBottomRow; ++row) {
        bool anyMarked = false;
        for (int column = 1; column <= screenColumns; ++column) anyMarked = anyMarked || screen.bold(row, column);
        if (!anyMarked) continue;
        EXPECT_TRUE(isListed(screen.row(row))) << "row " << row << " is marked:\n" << screen.dump();
        EXPECT_TRUE(rowIsMarked(screen, row)) << "row " << row << " is marked in part:\n" << screen.dump();
      }
  }
}

}  // namespace
}  // namespace lytes::test
