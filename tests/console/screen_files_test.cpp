#include "screen_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "console.h"
#include "endings.h"
#include "scripted_run.h"

namespace lytes::test {
namespace {

namespace fs = std::filesystem;

// Two folders standing for a folder of local screens and the package's screens.
class ScreenFileFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("lytes-screens-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "local");
    fs::create_directories(root / "package");
    folders = {root / "local", root / "package"};
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string numberedLines(int count, const std::string& prefix = "line ") {
    std::string text;
    for (int k = 1; k <= count; ++k) text += prefix + std::to_string(k) + "\n";
    return text;
  }

  fs::path root;
  ScreenFileFolders folders;
};

TEST_F(ScreenFileFolder, ShowsTwentyTwoLinesAndLeavesTheCursorOnRow23) {
  write(root / "package" / "VOLINTRO.SCR", numberedLines(22));
  const auto result = runScripted([](Console& console) { console.showScreenFile("VOLINTRO.SCR"); }, {}, folders);
  EXPECT_EQ(trimmedRow(result.screen, 1), "line 1");
  EXPECT_EQ(trimmedRow(result.screen, 22), "line 22");
  EXPECT_EQ(trimmedRow(result.screen, 23), "");
  EXPECT_EQ(result.screen.cursorRow(), 23);
  EXPECT_EQ(result.screen.cursorColumn(), 1);
}

TEST_F(ScreenFileFolder, ShowsOnlyTheFirst22OfThirtyLines) {
  write(root / "package" / "long.scr", numberedLines(30));
  const auto lines = loadScreenFile("long.scr", folders);
  EXPECT_EQ(lines.back(), "line 22");
}

TEST_F(ScreenFileFolder, NamesMatchWithoutRegardToCase) {
  write(root / "package" / "LowK-red.SCR", numberedLines(22));
  EXPECT_EQ(loadScreenFile("LOWK-RED.SCR", folders)[0], "line 1");
  EXPECT_EQ(loadScreenFile("lowk-red.scr", folders)[0], "line 1");
}

TEST_F(ScreenFileFolder, LocalFolderComesBeforeThePackage) {
  write(root / "package" / "BVDEF.SCR", numberedLines(22, "package "));
  write(root / "local" / "bvdef.scr", numberedLines(22, "local "));
  EXPECT_EQ(loadScreenFile("BVDEF.SCR", folders)[0], "local 1");
  fs::remove(root / "local" / "bvdef.scr");
  EXPECT_EQ(loadScreenFile("BVDEF.SCR", folders)[0], "package 1");
}

TEST(ScreenFileFoldersTest, OnlyANamedFolderComesBeforeThePackage) {
  const fs::path program = "/opt/lytes/bin/hyperk";
  const fs::path package = "/opt/lytes/share/lytes/screens";
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    const auto folders = screenFileFolders(unset, program);
    EXPECT_TRUE(folders.local.empty());
    EXPECT_EQ(folders.package, package);
  }
  const auto named = screenFileFolders("/srv/house-screens", program);
  EXPECT_EQ(named.local, fs::path("/srv/house-screens"));
  EXPECT_EQ(named.package, package);
}

TEST_F(ScreenFileFolder, TheCurrentFolderIsNeverRead) {
  // A file planted where the user stands is not shown, even when the
  // package lacks it.
  write(root / "local" / "Highk-rd.scr", numberedLines(22, "planted "));
  const auto before = fs::current_path();
  fs::current_path(root / "local");
  const auto result = runScripted([](Console& console) { console.showScreenFile("Highk-rd.scr"); }, {},
                                 screenFileFolders(nullptr, root / "bin" / "hyperk"));
  fs::current_path(before);
  EXPECT_EQ(result.ending, ScriptedRun::Ending::Fatal);
  EXPECT_EQ(trimmedRow(result.screen, 1), "");
}

TEST_F(ScreenFileFolder, ShortOrMissingFileIsFatalAndNamesTheFile) {
  write(root / "package" / "short.scr", numberedLines(21));
  const auto shortFile = runScripted([](Console& console) { console.showScreenFile("short.scr"); }, {}, folders);
  EXPECT_EQ(shortFile.ending, ScriptedRun::Ending::Fatal);
  EXPECT_NE(shortFile.fatalMessage.find("short.scr"), std::string::npos);
  EXPECT_NE(shortFile.fatalMessage.find("22"), std::string::npos);

  const auto missing = runScripted([](Console& console) { console.showScreenFile("NONE.SCR"); }, {}, folders);
  EXPECT_EQ(missing.ending, ScriptedRun::Ending::Fatal);
  EXPECT_NE(missing.fatalMessage.find("NONE.SCR"), std::string::npos);
  // Nothing of a file is shown before it has been read whole.
  EXPECT_EQ(trimmedRow(shortFile.screen, 1), "");
}

TEST_F(ScreenFileFolder, LastLineWithoutLineEndCounts) {
  std::string text = numberedLines(22);
  text.pop_back();
  write(root / "package" / "x.scr", text);
  EXPECT_EQ(loadScreenFile("x.scr", folders)[21], "line 22");
}

TEST_F(ScreenFileFolder, HostileTextIsShownSafely) {
  std::string text;
  text += "\x1b[2Jclear\x1b]2;PWNED\a title\x1b" "c reset\r\n";     // escape sequences, CRLF
  const char controls[] = "nul\0del\x7f bel\a csi\x9b utf8\xc3\xa9";
  text += std::string(controls, sizeof controls - 1) + "\r\n";
  text += "a\tb\tc\r\n";                                            // tabs
  text += std::string(10000, 'w') + "\r\n";                         // a very long line
  text += numberedLines(18);
  write(root / "package" / "hostile.scr", text);
  const auto lines = loadScreenFile("hostile.scr", folders);
  for (const auto& line : lines) {
    EXPECT_LE(line.size(), 80u);
    for (char ch : line) EXPECT_TRUE(ch >= 0x20 && ch <= 0x7e) << "in «" << line << "»";
  }
  EXPECT_EQ(lines[0], "    clear" + std::string(11, ' ') + "title   reset");
  EXPECT_EQ(lines[1], "nul del  bel  csi? utf8?");
  EXPECT_EQ(lines[2], "a       b       c");
  EXPECT_EQ(lines[3], std::string(80, 'w'));
  EXPECT_EQ(lines[4], "line 1");
}

TEST(DisplayableLine, EachNonAsciiCharacterOrBadByteIsOneQuestionMark) {
  const struct {
    std::string raw;
    std::string shown;
  } cases[] = {
      {"Kalium \xc3\xa9 \xc3\xbc \xe2\x86\x92 \xe2\x89\xa5 3,5 mmol/l", "Kalium ? ? ? ? 3,5 mmol/l"},
      {"smile \xf0\x9f\x98\x80!", "smile ?!"},            // four bytes, one character
      {"c1 \xc2\x9b[2J", "c1 ?[2J"},                      // an encoded C1 control
      {"\xff\xfe lone \x80 end", "?? lone ? end"},        // bytes that start nothing
      {"cut \xe2\x82x", "cut ?x"},                        // a character cut short
      {"end \xf0\x9f\x98", "end ?"},
      {"over \xc0\xaf \xe0\x80\xaf", "over ?? ???"},      // overlong forms
      {"surrogate \xed\xa0\x80.", "surrogate ???."},
      {"high \xf4\x90\x80\x80.", "high ????."},           // above U+10FFFF
  };
  for (const auto& [raw, shown] : cases) EXPECT_EQ(displayableLine(raw), shown) << raw;

  // Columns are counted in characters: 100 two-byte characters fill 80 columns.
  std::string wide;
  for (int k = 0; k < 100; ++k) wide += "\xc3\xa9";
  EXPECT_EQ(displayableLine(wide), std::string(80, '?'));
}

TEST_F(ScreenFileFolder, AByteOrderMarkBeforeTheFirstLineIsDropped) {
  write(root / "package" / "bom.scr", "\xEF\xBB\xBF" + numberedLines(22));
  EXPECT_EQ(loadScreenFile("bom.scr", folders)[0], "line 1");
}

TEST_F(ScreenFileFolder, The22LinesMustLieWithinTheFirstMebibyte) {
  // A file without line ends is refused once the bound is read.
  write(root / "package" / "endless.scr", std::string(maxScreenFileBytes + 4096, 'x'));
  const auto endless = runScripted([](Console& console) { console.showScreenFile("endless.scr"); }, {}, folders);
  EXPECT_EQ(endless.ending, ScriptedRun::Ending::Fatal);
  EXPECT_NE(endless.fatalMessage.find("endless.scr"), std::string::npos);
  EXPECT_NE(endless.fatalMessage.find("22 lines within its first 1 MiB"), std::string::npos);

  // The 22nd line end as the last byte of the bound counts; one byte later it does not.
  const std::string longFirstLine(maxScreenFileBytes - numberedLines(21).size() - 1, 'y');
  write(root / "package" / "inside.scr", longFirstLine + "\n" + numberedLines(21) + "rest\n");
  const auto inside = loadScreenFile("inside.scr", folders);
  EXPECT_EQ(inside[0], std::string(80, 'y'));
  EXPECT_EQ(inside[21], "line 21");
  write(root / "package" / "outside.scr", longFirstLine + "y\n" + numberedLines(21));
  EXPECT_THROW(loadScreenFile("outside.scr", folders), FatalError);
}

TEST(ScreenTextReaderTest, BlocksOfAnySizeGiveTheSameLines) {
  std::string text = "first\r\n\xc3\xa9\ttab\n" + std::string(3000, 'z') + "\n";
  for (int k = 4; k <= 22; ++k) text += "row " + std::to_string(k) + "\n";
  text += "after";
  ScreenTextReader whole;
  whole.add(text);
  ASSERT_TRUE(whole.complete());
  EXPECT_FALSE(whole.wantsMore());
  for (std::size_t blockSize : {1u, 7u, 4096u}) {
    ScreenTextReader pieces;
    for (std::size_t at = 0; at < text.size(); at += blockSize)
      pieces.add(std::string_view(text).substr(at, blockSize));
    EXPECT_EQ(pieces.lines(), whole.lines()) << blockSize;
  }
  EXPECT_EQ(whole.lines()[0], "first");
  EXPECT_EQ(whole.lines()[1], "?       tab");
  EXPECT_EQ(whole.lines()[2], std::string(80, 'z'));
  EXPECT_EQ(whole.lines()[21], "row 22");
}

TEST_F(ScreenFileFolder, RandomBytesAlwaysGiveSafeRows) {
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> size(0, 4000);
  for (int file = 0; file < 200; ++file) {
    // Enough line ends to make 22 lines, scattered among arbitrary bytes.
    std::string text(static_cast<std::size_t>(size(random)), '\0');
    for (char& ch : text) ch = static_cast<char>(byte(random));
    text += std::string(22, '\n');
    write(root / "package" / "random.scr", text);
    for (const auto& line : loadScreenFile("random.scr", folders)) {
      ASSERT_LE(line.size(), 80u) << "file " << file;
      for (char ch : line) ASSERT_TRUE(ch >= 0x20 && ch <= 0x7e) << "file " << file;
    }
  }
}

TEST_F(ScreenFileFolder, IsReadAnewEveryTime) {
  write(root / "package" / "a.scr", numberedLines(22, "old "));
  const auto result = runScripted(
      [&](Console& console) {
        console.showScreenFile("a.scr");
        console.readKey();
        write(root / "package" / "a.scr", numberedLines(22, "new "));
        console.showScreenFile("a.scr");
      },
      Script("x"), folders);
  EXPECT_EQ(trimmedRow(result.atKeys[0], 1), "old 1");
  EXPECT_EQ(trimmedRow(result.screen, 1), "new 1");
}

TEST(PackageScreensFolder, LiesBesideTheProgramsFolder) {
  EXPECT_EQ(packageScreensFolder("/opt/lytes/bin/volres"), fs::path("/opt/lytes/share/lytes/screens"));
}

}  // namespace
}  // namespace lytes::test
