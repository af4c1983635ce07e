#include "size_notice.h"

#include "word_wrap.h"

namespace lytes {

namespace {
// A word wider than the terminal is cut.
std::vector<std::string> wrapped(const std::string& text, std::size_t width) {
  std::vector<std::string> lines = wrappedLines(text, width);
  for (std::string& line : lines) line = line.substr(0, width);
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
