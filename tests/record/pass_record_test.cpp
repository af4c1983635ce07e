#include "pass_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console.h"
#include "endings.h"
#include "scripted_run.h"
#include "temporary_folder.h"

namespace lytes::test {
namespace {

// A sink in memory that keeps what the pass record hands it.
struct KeptBlocks : RecordSink {
  std::vector<std::string> appended;
  std::optional<std::string> ready;   // the block held ready for a run cut short
  int readyCalls = 0;                 // prepare and holdNothing
  std::optional<std::string> notice;  // given back by every append when set
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override {
    appended.push_back(recordBlock("now", program, facts));
    ready.reset();
    return notice;
  }
  void prepare(std::string_view program, const RecordFacts& facts) override {
    ready = recordBlock("now", program, facts);
    ++readyCalls;
  }
  void holdNothing() override {
    ready.reset();
    ++readyCalls;
  }
};

// A console on a scripted terminal with a kept record.
struct RecordedConsole {
  Screen screen;
  ScriptedTerminal terminal;
  KeptBlocks kept;
  Console console;
  explicit RecordedConsole(Script keys, ScreenFileFolders folders = packageScreens())
      : terminal(std::move(keys)), console(screen, terminal, std::move(folders)) {
    console.useRecord(kept);
  }
};

std::string block(const RecordFacts& facts) { return recordBlock("now", "test", facts); }

TEST(PassRecord, AConcludedPassIsReadyAsItStandsAndAppendedOnce) {
  RecordedConsole run(Script("abc"));
  PassRecord pass(run.console, "test", "menu");
  run.console.readKey();
  EXPECT_EQ(run.kept.ready, std::nullopt);  // nothing before the conclusion

  pass.conclude({{"finding", "low"}, PassRecord::screensShown(), {"therapy", "not shown"}},
                {"K 2.8; ", "low", "; therapy not shown"});
  const std::string notShown = block(
      {{"summary", "K 2.8; low; therapy not shown"}, {"finding", "low"}, {"screens shown", "none"}, {"therapy", "not shown"}});
  EXPECT_EQ(run.kept.ready, notShown);
  run.console.readKey();
  EXPECT_EQ(run.kept.ready, notShown);
  pass.setFact("therapy", "shown");
  pass.setSummary({"K 2.8; ", "low", "; therapy shown"});
  const std::string shown =
      block({{"summary", "K 2.8; low; therapy shown"}, {"finding", "low"}, {"screens shown", "none"}, {"therapy", "shown"}});
  EXPECT_EQ(run.kept.ready, shown);  // before the next wait
  run.console.pause(std::chrono::milliseconds(1));
  EXPECT_EQ(run.kept.ready, shown);

  pass.close();
  pass.close();
  run.console.readKey();
  EXPECT_EQ(run.kept.appended, std::vector<std::string>{shown});
  EXPECT_EQ(run.kept.ready, std::nullopt);  // nothing is ready once it is appended
}

// A value set after the conclusion goes to every line of that name, and a
// fact set again keeps the later value.
TEST(PassRecord, AFactSetTwiceHasItsLastValueOnEveryLineOfItsName) {
  RecordedConsole run{Script()};
  PassRecord pass(run.console, "test", "menu");
  pass.conclude({{"advice", "not shown"}, {"finding", "low"}, {"advice", "not shown"}}, {"low"});
  pass.setFact("advice", "shown");
  pass.setFact("advice", "asked for");
  const std::string both =
      block({{"summary", "low"}, {"advice", "asked for"}, {"finding", "low"}, {"advice", "asked for"}});
  EXPECT_EQ(run.kept.ready, both);
  pass.close();
  EXPECT_EQ(run.kept.appended, std::vector<std::string>{both});
}

TEST(PassRecord, APassNotConcludedAppendsNothing) {
  RecordedConsole run(Script("a"));
  PassRecord pass(run.console, "test", "menu");
  pass.close();
  run.console.readKey();
  EXPECT_TRUE(run.kept.appended.empty());
  EXPECT_EQ(run.kept.ready, std::nullopt);
}

TEST(PassRecord, AWithdrawnConclusionIsNeitherReadyNorAppendedAndTheScreensAreKept) {
  RecordedConsole run(Script("abc"));
  PassRecord pass(run.console, "test", "menu");
  run.console.showScreenFile("LowK-red.SCR");
  pass.conclude({{"finding", "not hypotonic"}, PassRecord::screensShown()}, {"not hypotonic"});
  pass.withdraw();
  EXPECT_EQ(run.kept.ready, std::nullopt);
  // Withdrawn after a wait held it ready, it is no longer ready from then on.
  pass.conclude({{"finding", "not hypotonic"}, PassRecord::screensShown()}, {"not hypotonic"});
  run.console.readKey();
  ASSERT_NE(run.kept.ready, std::nullopt);
  pass.withdraw();
  EXPECT_EQ(run.kept.ready, std::nullopt);
  run.console.readKey();
  run.console.pause(std::chrono::milliseconds(1));
  EXPECT_EQ(run.kept.ready, std::nullopt);
  pass.close();
  EXPECT_TRUE(run.kept.appended.empty());

  // Concluded again later, the block lists every screen of the pass.
  run.console.showScreenFile("LowK-RX.SCR");
  pass.conclude({PassRecord::screensShown()}, {"hypotonic"});
  pass.close();
  const auto title = [](std::string line) { return line.erase(line.find_last_not_of(' ') + 1); };
  EXPECT_EQ(run.kept.appended,
            std::vector<std::string>{block({{"summary", "hypotonic"},
                                            {"screens shown",
                                             title(loadScreenFile("LowK-red.SCR", packageScreens()).front()) + "; " +
                                                 title(loadScreenFile("LowK-RX.SCR", packageScreens()).front())}})});
}

TEST(PassRecord, EachPassListsItsOwnScreensAndNamesALocalFolderThatSuppliedOne) {
  TemporaryFolder local;
  std::filesystem::copy_file(std::filesystem::path(packageScreens().package) / "LowK-RX.SCR", local / "lowk-rx.scr");
  RecordedConsole run(Script(), {local.path(), packageScreens().package});
  PassRecord pass(run.console, "test", "menu");
  const std::string redistribution = loadScreenFile("LowK-red.SCR", packageScreens()).front();
  const std::string therapy = loadScreenFile("LowK-RX.SCR", packageScreens()).front();

  run.console.showScreenFile("LowK-red.SCR");
  run.console.showScreenFile("LowK-RX.SCR");
  pass.conclude({PassRecord::screensShown()}, {"two screens"});
  pass.close();
  pass.begin();
  run.console.showScreenFile("LowK-red.SCR");
  pass.conclude({PassRecord::screensShown()}, {"one screen"});
  pass.close();

  const auto title = [](std::string line) { return line.erase(line.find_last_not_of(' ') + 1); };
  EXPECT_EQ(run.kept.appended, (std::vector<std::string>{
                                   block({{"summary", "two screens"},
                                          {"screens shown", title(redistribution) + "; " + title(therapy)},
                                          {"local screens", local.path().string()}}),
                                   block({{"summary", "one screen"}, {"screens shown", title(redistribution)}}),
                               }));
}

TEST(PassRecord, ABlockNotWrittenIsShownAndWaitsForItsKeyBeforeTheProgramEnds) {
  RecordedConsole run(Script("k"));
  run.kept.notice = "record not written: the disk is full";
  PassRecord pass(run.console, "test", "menu");
  pass.conclude({{"finding", "low"}}, {"low"});
  pass.close();
  ASSERT_EQ(run.terminal.notices.size(), 1u);
  EXPECT_EQ(run.terminal.notices[0].text, "record not written: the disk is full");
  try {
    run.console.runProgram("orla");
  } catch (const StartProgram&) {
  }
  EXPECT_EQ(run.terminal.atKeys.size(), 1u);
}

// The record goes with its program: a console used after the program is
// gone neither prepares its block nor reads anything of it (under the
// sanitizers, a use after free would stop the test).
TEST(PassRecord, AConsoleUsedAfterItsProgramIsDestroyedIsSafe) {
  RecordedConsole run(Script("ab"));
  {
    auto pass = std::make_unique<PassRecord>(run.console, "test", "menu");
    pass->conclude({{"finding", "low"}, PassRecord::screensShown()}, {"low"});
    run.console.readKey();
  }
  // The block of the pass cut short stays ready for the way out.
  const std::string cutShort = block({{"summary", "low"}, {"finding", "low"}, {"screens shown", "none"}});
  EXPECT_EQ(run.kept.ready, cutShort);
  const int calls = run.kept.readyCalls;
  run.console.showScreenFile("LowK-RX.SCR");
  run.console.readKey();
  run.console.pause(std::chrono::milliseconds(1));
  EXPECT_EQ(run.kept.readyCalls, calls);
  EXPECT_EQ(run.kept.ready, cutShort);
  EXPECT_TRUE(run.kept.appended.empty());

  // A program that comes next keeps its own record on the same console.
  PassRecord next(run.console, "next", "menu");
  next.conclude({{"finding", "high"}}, {"high"});
  EXPECT_THROW(run.console.readKey(), ScriptRanOut);
  EXPECT_EQ(run.kept.ready, recordBlock("now", "next", {{"summary", "high"}, {"finding", "high"}}));
}

}  // namespace
}  // namespace lytes::test
