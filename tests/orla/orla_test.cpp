#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "layout.h"
#include "orla_program.h"
#include "record.h"
#include "scripted_run.h"

namespace lytes::test {
namespace {

const ProgramBody menu = orlaProgram.run;

TEST(Menu, ShowsTheProgramsAndQuit) {
  const auto result = runScripted(menu, {});
  const std::string screen = result.screen.dump();
  for (const char* entry : {"<1>  Volume resuscitation", "<2>  Hypokalemia", "<3>  Hyperkalemia",
                            "<4>  Sodium disorders (low or high serum sodium)", "<Q>  Quit"})
    EXPECT_NE(screen.find(entry), std::string::npos) << entry;
  EXPECT_NE(trimmedRow(result.screen, 1).find("Fluid and Electrolyte Disorders"), std::string::npos);
  EXPECT_EQ(trimmedRow(result.screen, 4), "    Decision support for volume resuscitation and electrolyte disorders.");
  EXPECT_TRUE(result.screen.inverse(1, 40));
}

TEST(Menu, NumberKeysStartThePrograms) {
  EXPECT_TRUE(runScripted(menu, Script("1")).handedOverTo("volres"));
  EXPECT_TRUE(runScripted(menu, Script("2")).handedOverTo("hypok"));
  EXPECT_TRUE(runScripted(menu, Script("3")).handedOverTo("hyperk"));
  EXPECT_TRUE(runScripted(menu, Script("4")).handedOverTo("hypona"));
}

// The programs of the package's list (LYTES_PROGRAMS), the menu first.
std::vector<std::string> packageProgramNames() {
  std::ifstream file(LYTES_PROGRAMS_FILE);
  std::vector<std::string> names;
  for (std::string name; std::getline(file, name);) names.push_back(name);
  return names;
}

TEST(Menu, OffersEveryProgramOfTheListInItsOrderAndItsHelpNamesThem) {
  std::vector<std::string> offered = packageProgramNames();
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front(), Orla::programName);
  offered.erase(offered.begin());
  ASSERT_EQ(menuEntries.size(), offered.size());
  const Screen screen = runScripted(menu, {}).screen;
  std::string::size_type named = 0;
  for (std::size_t index = 0; index < offered.size(); ++index) {
    const std::string key(1, static_cast<char>('1' + index));
    EXPECT_EQ(menuEntries[index].program, offered[index]);
    EXPECT_NE(screen.dump().find("<" + key + ">  " + std::string(menuEntries[index].text)), std::string::npos)
        << offered[index];
    EXPECT_TRUE(runScripted(menu, Script(key)).handedOverTo(offered[index])) << key;
    // The help names them in the menu's order, each with its subject.
    named = menuHelp.find(" " + offered[index] + " (", named);
    EXPECT_NE(named, std::string::npos) << offered[index] << " in: " << menuHelp;
  }
}

// Up to four entries a blank row apart from row 8, more one row apart; the
// question two blank rows under <Q>, and none of them reaches the blank row
// above the review (21), the way back (22) or the row under it (23), which
// stand as in the package's menu.
TEST(Menu, HoldsUpToEightEntriesAboveItsReviewRow) {
  static const std::array<std::string, Orla::maxEntries> names{"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"};
  // Texts of the most the menu takes, 65 characters, to column 79.
  std::array<std::string, Orla::maxEntries> texts;
  for (std::size_t index = 0; index < texts.size(); ++index)
    texts[index] = ("Program " + names[index] + std::string(65, '.')).substr(0, 65);
  const Screen packageMenu = runScripted(menu, {}).screen;
  for (std::size_t count = 1; count <= Orla::maxEntries; ++count) {
    std::vector<MenuEntry> entries;
    for (std::size_t index = 0; index < count; ++index) entries.push_back({names[index], texts[index]});
    const auto body = [&](Console& console) { Orla(console, entries).run(); };
    const auto result = runScripted(body, {});
    const Screen& screen = result.screen;
    const int step = count <= 4 ? 2 : 1;
    const int quitRow = 8 + step * static_cast<int>(count);
    const int questionRow = quitRow + 3;
    Layout layout("the menu of " + std::to_string(count));
    layout.text(1, 1).text(4, 4).text(21, 23).upToCursor(questionRow);
    for (std::size_t index = 0; index < count; ++index) {
      const int row = 8 + step * static_cast<int>(index);
      EXPECT_EQ(trimmedRow(screen, row), "         <" + std::to_string(index + 1) + ">  " + texts[index]) << count;
      layout.text(row, row);
    }
    EXPECT_EQ(trimmedRow(screen, quitRow), "         <Q>  Quit") << count;
    layout.text(quitRow, quitRow);
    EXPECT_EQ(trimmedRow(screen, questionRow), "         Press the key of your choice:") << count;
    EXPECT_LE(questionRow, 19) << count;
    EXPECT_TRUE(layout.check(screen));
    for (int row : {1, 4, 21, 22, 23}) EXPECT_EQ(screen.row(row), packageMenu.row(row)) << count << ", row " << row;
    // Each key starts its own program; the next digit rings the bell.
    EXPECT_TRUE(runScripted(body, Script(std::to_string(count))).handedOverTo("p" + std::to_string(count))) << count;
    const auto beyond = runScripted(body, Script(std::to_string(count + 1)).type("1"));
    EXPECT_EQ(beyond.screen.bells(), 1) << count;
    EXPECT_TRUE(beyond.handedOverTo("p1")) << count;
  }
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
  const auto result = runScripted(menu, {});
  EXPECT_EQ(trimmedRow(result.screen, 21),
            "    Clinical content reviewed " + reviewedMonth() + "; press <S> for the sources.");
  EXPECT_EQ(trimmedRow(result.screen, 22), "    Inside a program, Esc at any prompt asks to go back to this menu.");
  // The question above them, a blank row between.
  EXPECT_EQ(trimmedRow(result.screen, result.screen.cursorRow()), "         Press the key of your choice:");
  EXPECT_LE(result.screen.cursorRow(), 19);
  EXPECT_EQ(trimmedRow(result.screen, 20), "");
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
  EXPECT_EQ(trimmedRow(runScripted(menu, {}).screen, 23), "    No record is kept (see --record).");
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
    const auto result = runScripted(menu, {}, packageScreens(), &record);
    EXPECT_EQ(trimmedRow(result.screen, 23), "    " + c.row) << c.row;
    EXPECT_LE(trimmedRow(result.screen, 23).size(), 79u) << c.row;
    // The cursor still waits at the question.
    EXPECT_EQ(result.screen.cursorRow(), 16) << c.row;
  }
}

TEST(Menu, ShowsTheSourcesPageByPageAndComesBack) {
  const Screen menuScreen = runScripted(menu, {}).screen;
  // "s", then one key a page, more keys than there are pages: the last page
  // goes back to the menu.
  const auto result = runScripted(menu, Script("s").type(std::string(100, ' ')));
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
  const Screen menuScreen = runScripted(menu, {}).screen;
  for (const std::string back : {"\x1b", "m", "M"}) {
    const auto result = runScripted(menu, Script("S ").type(back));
    ASSERT_EQ(result.atKeys.size(), 4u);
    EXPECT_TRUE(result.atKeys[2].row(23).starts_with("Page 2 of ")) << back;
    EXPECT_EQ(result.atKeys[3], menuScreen) << back;
  }
  // Back at the menu, its keys work as before.
  EXPECT_TRUE(runScripted(menu, Script("sm2")).handedOverTo("hypok"));
}

TEST(Menu, QuitKeysEndTheMenu) {
  for (const std::string quit : {"Q", "q", "\x1b"}) {
    const auto result = runScripted(menu, Script().type(quit));
    EXPECT_EQ(result.ending, ScriptedRun::Ending::Returned) << quit;
    EXPECT_EQ(result.screen.bells(), 0);
  }
}

TEST(Menu, OtherKeysRingTheBell) {
  const auto result = runScripted(menu, Script("x9\r").key(keys::leftArrow).type("2"));
  EXPECT_EQ(result.screen.bells(), 4);
  EXPECT_TRUE(result.handedOverTo("hypok"));
}

}  // namespace
}  // namespace lytes::test
