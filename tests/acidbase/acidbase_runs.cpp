#include "acidbase_runs.h"

#include <algorithm>

namespace lytes::test {

namespace {
constexpr std::string_view enterWord = "⏎";
constexpr std::string_view spaceWord = "·";
}  // namespace

Script keyWords(std::string_view words) {
  Script script;
  std::size_t at = 0;
  while (at < words.size()) {
    if (words[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(words.find(' ', at), words.size());
    const std::string_view word = words.substr(at, end - at);
    if (word == spaceWord) {
      script.type(" ");
    } else {
      for (std::size_t k = 0; k < word.size();) {
        if (word.substr(k, enterWord.size()) == enterWord) {
          script.enter();
          k += enterWord.size();
        } else {
          script.type(word.substr(k, 1));
          ++k;
        }
      }
    }
    at = end;
  }
  return script;
}

std::optional<std::string> KeptBlocks::append(std::string_view program, const RecordFacts& facts) {
  blocks.push_back(recordBlock("2027-01-03T09:14:05+01:00", program, facts));
  return std::nullopt;
}

std::vector<Screen> screensOf(const ScriptedRun& result) {
  std::vector<Screen> screens = result.atKeys;
  if (screens.empty() || !(screens.back() == result.screen)) screens.push_back(result.screen);
  return screens;
}

std::string titleOf(const Screen& screen) {
  std::string title = trimmed(screen.row(1));
  title.erase(0, title.find_first_not_of(' '));
  return title;
}

const Screen* lastTitled(const ScriptedRun& result, std::string_view title) {
  if (titleOf(result.screen) == title) return &result.screen;
  for (auto screen = result.atKeys.rbegin(); screen != result.atKeys.rend(); ++screen)
    if (titleOf(*screen) == title) return &*screen;
  return nullptr;
}

bool rowShown(const ScriptedRun& result, std::string_view title, int row, std::string_view text) {
  return std::ranges::any_of(screensOf(result), [&](const Screen& screen) {
    return titleOf(screen) == title && trimmedRow(screen, row) == text;
  });
}

bool showsAnywhere(const ScriptedRun& result, std::string_view text) {
  return std::ranges::any_of(screensOf(result), [&](const Screen& screen) {
    for (int row = 1; row <= screenRows; ++row)
      if (screen.row(row).find(text) != std::string::npos) return true;
    return false;
  });
}

std::string factOf(const std::string& block, std::string_view name) {
  const std::string lead = "\n" + std::string(name) + ": ";
  const std::size_t at = block.find(lead);
  if (at == std::string::npos) return "";
  const std::size_t from = at + lead.size();
  return block.substr(from, block.find('\n', from) - from);
}

}  // namespace lytes::test
