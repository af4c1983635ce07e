#include "hypona_runs.h"

#include <algorithm>

namespace lytes::test {

namespace {
constexpr std::string_view enterWord = "⏎";
constexpr std::string_view spaceWord = "·";

std::string trimmedBothEnds(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  return trimmed(text);
}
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

std::vector<Screen> screensOf(const ScriptedRun& result) {
  std::vector<Screen> screens = result.atKeys;
  if (screens.empty() || !(screens.back() == result.screen)) screens.push_back(result.screen);
  return screens;
}

std::string titleOf(const Screen& screen) { return trimmedBothEnds(screen.row(1)); }

const Screen* firstTitled(const ScriptedRun& result, std::string_view title) {
  for (const Screen& screen : result.atKeys)
    if (titleOf(screen) == title) return &screen;
  return titleOf(result.screen) == title ? &result.screen : nullptr;
}

const Screen* lastTitled(const ScriptedRun& result, std::string_view title, std::string_view showing) {
  const auto matches = [&](const Screen& screen) { return titleOf(screen) == title && shows(screen, showing); };
  if (matches(result.screen)) return &result.screen;
  for (auto screen = result.atKeys.rbegin(); screen != result.atKeys.rend(); ++screen)
    if (matches(*screen)) return &*screen;
  return nullptr;
}

bool shows(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= screenRows; ++row)
    if (screen.row(row).find(text) != std::string::npos) return true;
  return false;
}

bool showsAnywhere(const ScriptedRun& result, std::string_view text) {
  return std::ranges::any_of(screensOf(result), [&](const Screen& screen) { return shows(screen, text); });
}

std::vector<std::string> titlesOf(const ScriptedRun& result) {
  std::vector<std::string> titles;
  for (const Screen& screen : screensOf(result))
    if (titles.empty() || titles.back() != titleOf(screen)) titles.push_back(titleOf(screen));
  return titles;
}

::testing::AssertionResult endsAtFinalPrompt(const ScriptedRun& result) {
  if (!result.ranOut()) return ::testing::AssertionFailure() << "the run did not wait at its end";
  if (trimmedRow(result.screen, 23) != finalPrompt)
    return ::testing::AssertionFailure() << "no final prompt on row 23:\n" << result.screen.dump();
  return ::testing::AssertionSuccess();
}

}  // namespace lytes::test
