#include "names.h"

#include <algorithm>
#include <cctype>

namespace lytes {

bool sameNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

std::filesystem::path findNoCase(const std::filesystem::path& folder, std::string_view name) {
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return {};
  const auto exact = folder / name;
  if (std::filesystem::is_regular_file(exact, error)) return exact;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (sameNoCase(entry.path().filename().string(), name) && entry.is_regular_file(error))
      return entry.path();
  }
  return {};
}

}  // namespace lytes
