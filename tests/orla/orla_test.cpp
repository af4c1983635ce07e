#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "orla_program.h"
#include "record.h"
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

// The month the first line of SOURCES carries, read here from the file itself.
std::string reviewedMonth() {
  std::ifstream file(std::string(LYTES_SOURCE_DIR) + "/SOURCES");
  std::string first;
  std::getline(file, first);
  const std::string head = "# Clinical content reviewed ";
  EXPECT_TRUE(first.starts_with(head)) << first;
  return first.substr(head.size(), 7);
}

// The lines of SOURCES that are not empty, as a reader sees them.
std::vector<std::string> sourcesFileLines() {
  std::ifstream file(std::string(LYTES_SOURCE_DIR) + "/SOURCES");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) lines.push_back(line.starts_with("# ") ? line.substr(2) : line);
  return lines;
}

TEST(Menu, SaysWhenItsContentWasReviewedAndHowToGoBack) {
  const auto result = runSession(menu, {});
  EXPECT_EQ(trimmedRow(result.screen, 21),
            "    Clinical content reviewed " + reviewedMonth() + "; press <S> for the sources.");
  EXPECT_EQ(trimmedRow(result.screen, 22), "    Inside a program, Esc at any prompt asks to go back to this menu.");
  EXPECT_EQ(trimmedRow(result.screen, 19), "         Press the key of your choice:");
}

// A record that keeps nothing, named as a file or kept in a page.
class NamedRecord : public RecordSink {
 public:
  explicit NamedRecord(std::optional<std::string> file) : file_(std::move(file)) {}
  std::optional<std::string> append(std::string_view, const RecordFacts&) override { return std::nullopt; }
  std::optional<std::string> fileName() const override { return file_; }

 private:
  std::optional<std::string> file_;
};

TEST(Menu, SaysOnRow23WhetherAndWhereARecordIsKept) {
  EXPECT_EQ(trimmedRow(runSession(menu, {}).screen, 23), "    No record is kept (see --record).");
  const std::string longName = "/home/nurse/" + std::string(100, 'r') + ".txt";
  const struct {
    std::optional<std::string> file;
    std::string row;
  } cases[] = {
      {"/home/nurse/lytes-record.txt", "Record: /home/nurse/lytes-record.txt"},
      {"notes.txt", "Record: notes.txt"},
      {std::nullopt, "Record: kept in this page until it is reloaded (Record, Copy, Save)."},
      // Shown as the programs' messages show a name: nothing of it speaks to the terminal.
      {"r\x1b]2;PWNED\a\xc3\xa9.txt", "Record: r\\e]2;PWNED???.txt"},
      // Cut with "..." to end at column 79, also where a byte is shown as two characters.
      {longName, "Record: " + longName.substr(0, 64) + "..."},
      {std::string(40, '\x1b'), "Record: " + [] {
         std::string shown;
         for (int i = 0; i < 32; ++i) shown += "\\e";
         return shown + "...";
       }()},
  };
  for (const auto& c : cases) {
    NamedRecord record(c.file);
    const auto result = runSession(menu, {}, packageScreens(), &record);
    EXPECT_EQ(trimmedRow(result.screen, 23), "    " + c.row) << c.row;
    EXPECT_LE(trimmedRow(result.screen, 23).size(), 79u) << c.row;
    // The cursor still waits at the question.
    EXPECT_EQ(result.screen.cursorRow(), 19) << c.row;
  }
}

TEST(Menu, ShowsTheSourcesPageByPageAndComesBack) {
  const Screen menuScreen = runSession(menu, {}).screen;
  // "s", then one key a page: the last one goes back to the menu.
  const auto result = runSession(menu, Script("s").type(std::string(20, ' ')));
  std::vector<std::string> shown;
  std::size_t pages = 0;
  for (std::size_t wait = 1; wait < result.atKeys.size(); ++wait) {
    const Screen& page = result.atKeys[wait];
    if (page == menuScreen) break;
    ++pages;
    EXPECT_EQ(trimmedRow(page, 1), "                                    Sources") << "page " << pages;
    EXPECT_EQ(trimmedRow(page, 2), "") << "page " << pages;
    for (int row = 3; row <= 22; ++row)
      if (!trimmedRow(page, row).empty()) shown.push_back(trimmedRow(page, row));
    EXPECT_TRUE(page.row(23).starts_with("Page " + std::to_string(pages) + " of ")) << page.row(23);
    EXPECT_TRUE(test::screenIsSound(page));
  }
  ASSERT_GE(pages, 2u);
  EXPECT_TRUE(result.atKeys.at(pages).row(23).starts_with("Page " + std::to_string(pages) + " of " +
                                                          std::to_string(pages) + ". Press any key for the menu."));
  EXPECT_EQ(result.atKeys.at(pages + 1), menuScreen) << "any key after the last page shows the menu again";
  EXPECT_EQ(shown, sourcesFileLines()) << "every line of SOURCES, in order";
  EXPECT_EQ(result.atKeys.at(pages + 1).bells(), 0);
}

TEST(Menu, EscOrMLeavesTheSourcesForTheMenu) {
  const Screen menuScreen = runSession(menu, {}).screen;
  for (const std::string back : {"\x1b", "m", "M"}) {
    const auto result = runSession(menu, Script("S ").key(back));
    ASSERT_EQ(result.atKeys.size(), 4u);
    EXPECT_TRUE(result.atKeys[2].row(23).starts_with("Page 2 of ")) << back;
    EXPECT_EQ(result.atKeys[3], menuScreen) << back;
  }
  // Back at the menu, its keys work as before.
  EXPECT_TRUE(runSession(menu, Script("sm2")).handedOverTo("hypok"));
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
