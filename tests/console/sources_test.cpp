// Every source a clinician is shown, on a screen or in a program's fixed
// sentence, is listed with its full citation in the package's SOURCES file,
// and the file lists nothing that is shown nowhere. The programs carry the
// file as it is and show it in pages that keep each entry whole.
#include "sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace lytes::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each run of blanks and line ends made one blank, so that a name is found
// wherever it wraps.
std::string flowing(const std::string& text) {
  std::string out;
  for (const char ch : text) {
    const bool blank = ch == ' ' || ch == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : ch;
  }
  return out;
}

// The short names: the lines of SOURCES that start flush left, comments aside.
std::vector<std::string> listedNames() {
  std::vector<std::string> names;
  std::ifstream file(fs::path(LYTES_SOURCE_DIR) / "SOURCES");
  std::string line;
  while (std::getline(file, line))
    if (!line.empty() && line[0] != '#' && line[0] != ' ') names.push_back(line);
  return names;
}

// The string literals of a C++ source, adjacent ones joined, comments skipped.
std::vector<std::string> literalsOf(const std::string& code) {
  std::vector<std::string> literals;
  std::string current;
  bool open = false;  // a literal is being joined
  for (std::size_t k = 0; k < code.size(); ++k) {
    const char ch = code[k];
    if (ch == '/' && k + 1 < code.size() && code[k + 1] == '/') {
      k = code.find('\n', k);
      if (k == std::string::npos) break;
      continue;
    }
    if (ch == '\'') {  // a character literal, such as '"'
      k = code.find('\'', k + (code[k + 1] == '\\' ? 3 : 2));
      continue;
    }
    if (ch == '"') {
      for (++k; k < code.size() && code[k] != '"'; ++k) {
        if (code[k] == '\\') ++k;
        current += code[k];
      }
      open = true;
      continue;
    }
    if (open && !std::isspace(static_cast<unsigned char>(ch))) {
      literals.push_back(current);
      current.clear();
      open = false;
    }
  }
  if (open) literals.push_back(current);
  return literals;
}

struct ShownText {
  std::string where;
  std::string text;
};

// The package's programs, as the build lists them.
std::vector<std::string> programs() {
  std::vector<std::string> names;
  std::ifstream file(LYTES_PROGRAMS_FILE);
  for (std::string name; std::getline(file, name);)
    if (!name.empty()) names.push_back(name);
  return names;
}

// Every screen text file, and every fixed sentence of the programs.
std::vector<ShownText> shownTexts() {
  std::vector<ShownText> texts;
  for (const auto& entry : fs::directory_iterator(LYTES_BUILT_SCREENS_DIR))
    texts.push_back({entry.path().filename().string(), flowing(readFile(entry.path()))});
  const std::vector<std::string> folders = programs();
  EXPECT_GE(folders.size(), 4u) << "the list of programs is not found";
  for (const std::string& program : folders)
    for (const auto& entry : fs::directory_iterator(fs::path(LYTES_SOURCE_DIR) / program))
      if (entry.path().extension() == ".cpp")
        for (const std::string& literal : literalsOf(readFile(entry.path())))
          texts.push_back({entry.path().filename().string(), flowing(literal)});
  return texts;
}

bool isDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// A year of a source: four digits from 1950 to 2049 standing alone, not
// followed by a unit ("beyond 2000 ml" is a volume) and not the end of a
// range ("accepted from 20 to 2000").
std::vector<std::size_t> yearsIn(const std::string& text) {
  std::vector<std::size_t> at;
  for (std::size_t k = 0; k + 4 <= text.size(); ++k) {
    if ((k > 0 && (isDigit(text[k - 1]) || text[k - 1] == '.')) || (k + 4 < text.size() && isDigit(text[k + 4])))
      continue;
    const std::string digits = text.substr(k, 4);
    if (!std::ranges::all_of(digits, isDigit)) continue;
    const int year = std::stoi(digits);
    if (year < 1950 || year > 2049) continue;
    const std::string after = text.substr(k + 4, 4);
    if (after.starts_with(" ml") || after.starts_with(" mg") || after.starts_with(" mm")) continue;
    if (k >= 3 && text.compare(k - 3, 3, "to ") == 0) continue;
    at.push_back(k);
  }
  return at;
}

// The parts of each parenthesis, split at ";" and ",".
std::vector<std::string> parentheticalParts(const std::string& text) {
  std::vector<std::string> parts;
  for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
    const std::size_t close = text.find(')', open);
    if (close == std::string::npos) break;
    std::string part;
    for (const char ch : text.substr(open + 1, close - open - 1)) {
      if (ch == ';' || ch == ',') {
        parts.push_back(part);
        part.clear();
      } else {
        part += ch;
      }
    }
    parts.push_back(part);
  }
  return parts;
}

bool containsAnyName(const std::string& text, const std::vector<std::string>& names) {
  return std::ranges::any_of(names, [&](const std::string& name) { return text.find(name) != std::string::npos; });
}

TEST(Sources, EachNameShownIsListedWithItsCitation) {
  const std::vector<std::string> names = listedNames();
  ASSERT_GE(names.size(), 10u) << "SOURCES not found or empty";
  // Words that mark a citation where no year is given.
  const char* const markers[] = {"NICE", "CRASH", "SAFE", "NHS", "label", "ATLS", "guideline", "consensus",
                                 "FDA", "KDIGO", "UKKA", "ERC", "MHRA", "Society"};
  for (const ShownText& shown : shownTexts()) {
    for (const std::size_t year : yearsIn(shown.text)) {
      const bool listed = std::ranges::any_of(names, [&](const std::string& name) {
        const std::size_t end = year + 4;
        return name.size() <= end && shown.text.compare(end - name.size(), name.size(), name) == 0;
      });
      EXPECT_TRUE(listed) << shown.where << ": the source before year «" << shown.text.substr(year, 4)
                          << "» is not in SOURCES: «" << shown.text.substr(year < 40 ? 0 : year - 40, 44) << "»";
    }
    for (const std::string& part : parentheticalParts(shown.text)) {
      const bool cites = std::ranges::any_of(markers, [&](const char* marker) { return part.find(marker) != std::string::npos; });
      if (cites) {
        EXPECT_TRUE(containsAnyName(part, names)) << shown.where << ": «(" << part << ")» is not in SOURCES";
      }
    }
  }
}

TEST(Sources, ListNoNameThatIsShownNowhere) {
  const std::vector<ShownText> texts = shownTexts();
  for (const std::string& name : listedNames()) {
    const bool shown = std::ranges::any_of(texts, [&](const ShownText& t) { return t.text.find(name) != std::string::npos; });
    EXPECT_TRUE(shown) << "«" << name << "» is listed in SOURCES but shown nowhere";
  }
}

TEST(Sources, TheProgramsCarryTheFileAndItsReviewMonth) {
  const std::string file = readFile(fs::path(LYTES_SOURCE_DIR) / "SOURCES");
  EXPECT_EQ(lytes::sourcesText(), file);
  EXPECT_TRUE(file.starts_with("# Clinical content reviewed " + std::string(lytes::contentReviewed()) + ".\n"));
  const std::vector<std::string> lines = lytes::sourcesLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Clinical content reviewed " + std::string(lytes::contentReviewed()) + ".");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
}

TEST(SourcesPages, KeepEachEntryWholeOnAPageOfAtMostItsRows) {
  using Pages = std::vector<std::vector<std::string>>;
  const struct {
    const char* what;
    std::vector<std::string> lines;
    std::size_t rows;
    Pages pages;
  } cases[] = {
      {"an entry that does not fit starts a page", {"a", "b", "", "c", "d", "e", "", "f"}, 4,
       {{"a", "b"}, {"c", "d", "e"}, {"f"}}},
      {"entries that fit share a page, an empty line between", {"a", "b", "", "c", "d", "e", "", "f"}, 5,
       {{"a", "b"}, {"c", "d", "e", "", "f"}}},
      {"an entry longer than a page is cut", {"1", "2", "3", "4", "5", "6", "7"}, 3,
       {{"1", "2", "3"}, {"4", "5", "6"}, {"7"}}},
      {"empty lines at the ends and in runs are left out", {"", "", "a", "", "", "b", ""}, 2, {{"a"}, {"b"}}},
      {"nothing", {}, 3, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(lytes::pagesOf(c.lines, c.rows), c.pages) << c.what;
}

}  // namespace
}  // namespace lytes::test
