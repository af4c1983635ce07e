#include "size_notice.h"

#include <sstream>

namespace lytes {

namespace {
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= width)
      lines.back() += " " + word;
    else
      lines.push_back(word.substr(0, width));  // a word wider than the terminal is cut
  }
  return lines;
}
}  // namespace

std::vector<std::string> sizeNoticeLines(int terminalColumns, int terminalRows, int neededColumns, int neededRows) {
  const std::string size = std::to_string(terminalColumns) + "x" + std::to_string(terminalRows);
  const std::string needed = std::to_string(neededColumns) + "x" + std::to_string(neededRows);
  const std::size_t width = terminalColumns > 0 ? static_cast<std::size_t>(terminalColumns) : 1;
  auto lines = wrapped("lytes needs a terminal of at least " + needed + "; this one is " + size +
                           ". Please make it larger.",
                       width);
  if (lines.size() > static_cast<std::size_t>(terminalRows > 0 ? terminalRows : 1))
    lines = wrapped("Needs " + needed + ", is " + size + ".", width);
  return lines;
}

}  // namespace lytes
