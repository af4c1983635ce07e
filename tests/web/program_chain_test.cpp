// The browser edition's session of programs on the screen model: hand-overs
// by name in any letter case, each program on a fresh screen, the endings
// the page reports, and the record's blocks handed to the page in the file's form.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "volres_runs.h"
#include "memory_record.h"
#include "program_chain.h"
#include "program_table.h"
#include "record_file.h"
#include "scripted_run.h"
#include "temporary_folder.h"

namespace lytes::test {
namespace {

// The menu's "1", a volres pass to its closing prompt, and "M" back to the menu.
Script volresPassAndBack() {
  return Script("1").then(toClosingPrompt(manInInchesAndPounds(), "3", 'n')).type("m");
}

struct Chain {
  ScriptedTerminal terminal;
  std::vector<std::string> started;
  ChainEnding ending;
  bool ranOut = false;

  explicit Chain(const Script& script, const ScreenFileFolders& folders = packageScreens(),
                 RecordSink* record = nullptr)
      : terminal(script) {
    try {
      ending = runChain("orla", terminal, folders, record, [this](const std::string& name) { started.push_back(name); });
    } catch (const ScriptRanOut&) {
      ranOut = true;
    }
  }
};

TEST(ProgramChain, HandsOverByNameEachProgramOnAFreshScreenUntilTheMenuIsQuit) {
  const Chain chain(volresPassAndBack().type("q"));
  ASSERT_FALSE(chain.ranOut);
  EXPECT_FALSE(chain.ending.failed);
  EXPECT_EQ(chain.started, (std::vector<std::string>{"orla", "volres", "orla"}));
  // volres starts as a program started on its own does, and so does the menu again.
  const auto volresAlone = runScripted(volres, Script());
  EXPECT_EQ(chain.terminal.atKeys.at(1), volresAlone.atKeys.at(0));
  EXPECT_EQ(chain.terminal.atKeys.back(), chain.terminal.atKeys.front());
  // The menu clears the screen as it ends; the page shows that screen.
  EXPECT_EQ(chain.ending.screen, Screen());
}

TEST(ProgramChain, ReportsAScreenFileThatCannotBeReadAsTheTerminalDoes) {
  const TemporaryFolder noScreens;
  const Chain chain(Script("1"), {{}, noScreens.path()});
  ASSERT_FALSE(chain.ranOut);
  EXPECT_TRUE(chain.ending.failed);
  EXPECT_EQ(chain.ending.message, "volres: cannot find the screen text file VOLINTRO.SCR");
}

TEST(ProgramTable, FindsEachProgramByItsExactName) {
  for (const char* name : {"orla", "volres", "hypok", "hyperk", "hypona"}) EXPECT_TRUE(findProgramBody(name)) << name;
  for (const char* name : {"", "ORLA", "Volres", "HYPERK", "orl", "orla ", "volres2", "sh"})
    EXPECT_FALSE(findProgramBody(name)) << name;
}

TEST(MemoryRecord, TellsEachBlockInTheFormOfTheTerminalsRecordFile) {
  const TemporaryFolder folder;
  const auto fixedTime = [] { return std::string("2026-12-22T09:14:05+01:00"); };
  const Script twoPasses = volresPassAndBack().then(volresPassAndBack());
  RecordFile file((folder / "record.txt").string(), fixedTime);
  const Chain toFile(twoPasses, packageScreens(), &file);

  std::vector<std::string> told;
  std::vector<std::string> inProgress;
  MemoryRecord memory([&told](const std::string& block) { told.push_back(block); },
                      [&inProgress](const std::string& program) { inProgress.push_back(program); }, fixedTime);
  const Chain toMemory(twoPasses, packageScreens(), &memory);

  const std::string inFile = fileText(folder / "record.txt");
  ASSERT_NE(inFile.find(" volres\n"), std::string::npos);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], told[1]);
  EXPECT_EQ(told[0] + told[1], inFile);
  // Each pass is in progress from volres's first wait until its block is in.
  EXPECT_EQ(inProgress, (std::vector<std::string>{"volres", "", "volres", ""}));
}

}  // namespace
}  // namespace lytes::test
