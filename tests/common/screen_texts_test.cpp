// The package's own screen text files: the form every file must have, and
// the rows each program prints over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> readLines(const std::string& name) {
  std::ifstream file(fs::path(LYTES_SOURCE_SCREENS_DIR) / name, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) lines.push_back(line);
  return lines;
}

std::string lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return text;
}

const char* const allScreens[] = {
    "VOLINTRO.SCR", "BVDEF.SCR",    "LowK-red.SCR", "LowK-NDL.SCR", "LowK-eXR.SCR",
    "LowK-HTN.SCR", "LowK-RT1.SCR", "LowK-RT2.SCR", "LowK-CHL.SCR", "LowK-RX.SCR",
    "Highk-rd.scr", "Highk-dx.scr", "Highkrx1.scr", "Highkrx2.scr",
};

TEST(ScreenTexts, EachHas22LinesOfAtMost79PrintableCharacters) {
  for (const char* name : allScreens) {
    const auto lines = readLines(name);
    EXPECT_EQ(lines.size(), 22u) << name;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      EXPECT_LE(lines[k].size(), 79u) << name << " line " << k + 1;
      EXPECT_TRUE(std::ranges::all_of(lines[k], [](unsigned char ch) { return ch >= 0x20 && ch <= 0x7e; }))
          << name << " line " << k + 1;
    }
  }
}

TEST(ScreenTexts, RowsThatTheProgramsPrintOverAreLeftFree) {
  // Row 22 carries a continue prompt or a typed choice.
  for (const char* name : {"LowK-red.SCR", "LowK-NDL.SCR", "LowK-eXR.SCR", "LowK-HTN.SCR", "LowK-RT1.SCR",
                           "LowK-RT2.SCR", "LowK-CHL.SCR", "Highk-rd.scr"}) {
    const auto lines = readLines(name);
    ASSERT_EQ(lines.size(), 22u) << name;
    EXPECT_EQ(lines[21].find_first_not_of(' '), std::string::npos) << name << " line 22";
  }
  // " (Y/N) " is printed from column 22 of row 4.
  const auto redistribution = readLines("LowK-red.SCR");
  ASSERT_GE(redistribution.size(), 4u);
  EXPECT_LE(redistribution[3].size(), 21u);
  // "(Y/N)" is printed at columns 16 to 20 of row 3.
  const auto causes = readLines("Highk-rd.scr");
  ASSERT_GE(causes.size(), 3u);
  EXPECT_LE(causes[2].size(), 15u);
  // The closing prompt blanks rows 17 to 23 of the second therapy page.
  const auto therapy = readLines("Highkrx2.scr");
  ASSERT_EQ(therapy.size(), 22u);
  for (std::size_t k = 16; k < 22; ++k)
    EXPECT_EQ(therapy[k].find_first_not_of(' '), std::string::npos) << "Highkrx2.scr line " << k + 1;
}

TEST(ScreenTexts, TellTheUserWhatToPress) {
  const auto intro = readLines("VOLINTRO.SCR");
  ASSERT_EQ(intro.size(), 22u);
  EXPECT_NE(lower(intro[21]).find("any key"), std::string::npos);
  const auto classes = readLines("BVDEF.SCR");
  ASSERT_EQ(classes.size(), 22u);
  EXPECT_NE(classes[21].find("RETURN"), std::string::npos);
  EXPECT_NE(classes[21].find("1 to 5"), std::string::npos);
}

TEST(ScreenTexts, ListTheCausesWithTheProgramsNumbers) {
  const auto listsInOrder = [](const std::vector<std::string>& lines, const std::vector<std::string>& causes) {
    std::string text;
    for (const auto& line : lines) text += lower(line) + "\n";
    std::size_t from = 0;
    for (std::size_t n = 0; n < causes.size(); ++n) {
      const auto at = text.find(lower(causes[n]), from);
      if (at == std::string::npos) return false;
      from = at;
    }
    return true;
  };
  EXPECT_TRUE(listsInOrder(readLines("LowK-red.SCR"),
                           {"1", "alkalosis", "2", "insulin", "3", "b12", "4", "periodic paralysis", "5", "barium"}));
  EXPECT_TRUE(listsInOrder(readLines("Highk-rd.scr"),
                           {"1", "leukocytosis", "2", "thrombocytosis", "3", "hemolysis", "4", "ischemic", "5",
                            "acidemia", "6", "insulin", "7", "necrosis", "8", "drug", "9", "periodic paralysis"}));
}

}  // namespace
