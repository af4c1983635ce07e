// The terminal-too-small notice: all of it shows in any terminal of at least
// 20 columns, and it names both sizes.
#include "size_notice.h"

#include <gtest/gtest.h>

namespace lytes::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST(SizeNotice, FitsEveryTerminalOfTwentyColumnsOrMore) {
  for (const auto& [columns, rows] : {std::pair{20, 24}, {20, 5}, {20, 2}, {40, 10}, {70, 20}, {79, 24}, {200, 3}}) {
    const auto lines = sizeNoticeLines(columns, rows, 80, 24);
    const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
    ASSERT_FALSE(lines.empty()) << size;
    EXPECT_LE(lines.size(), static_cast<std::size_t>(rows)) << size;
    for (const auto& line : lines) EXPECT_LE(line.size(), static_cast<std::size_t>(columns)) << size << ": " << line;
    const std::string text = joined(lines);
    EXPECT_NE(text.find("80x24"), std::string::npos) << size << ": " << text;
    EXPECT_NE(text.find(size), std::string::npos) << size << ": " << text;
  }
}

TEST(SizeNotice, IsTheFullSentenceWhereItFits) {
  EXPECT_EQ(sizeNoticeLines(40, 10, 80, 24),
            (std::vector<std::string>{"lytes needs a terminal of at least", "80x24; this one is 40x10. Please make it",
                                      "larger."}));
  EXPECT_EQ(sizeNoticeLines(20, 2, 80, 24), (std::vector<std::string>{"Needs 80x24, is", "20x2."}));
}

}  // namespace
}  // namespace lytes::test
