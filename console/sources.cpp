#include "sources.h"

namespace lytes {

std::vector<std::string> sourcesLines() {
  std::vector<std::string> lines;
  std::string_view text = sourcesText();
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.starts_with("#")) line.remove_prefix(line.starts_with("# ") ? 2 : 1);
    lines.emplace_back(line);
  }
  return lines;
}

std::vector<std::vector<std::string>> pagesOf(const std::vector<std::string>& lines, std::size_t rows) {
  // The entries: runs of lines between empty lines.
  std::vector<std::vector<std::string>> entries(1);
  for (const std::string& line : lines) {
    if (line.empty()) {
      if (!entries.back().empty()) entries.emplace_back();
    } else {
      entries.back().push_back(line);
    }
  }
  if (entries.back().empty()) entries.pop_back();

  std::vector<std::vector<std::string>> pages;
  for (const auto& entry : entries) {
    // An entry goes on the page it fits on, after an empty line.
    if (!pages.empty() && pages.back().size() + 1 + entry.size() <= rows)
      pages.back().emplace_back();
    else
      pages.emplace_back();
    for (const std::string& line : entry) {
      if (pages.back().size() == rows) pages.emplace_back();
      pages.back().push_back(line);
    }
  }
  return pages;
}

}  // namespace lytes
