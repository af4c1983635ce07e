#include "programs.h"

#include <cctype>
#include <unistd.h>

#include "screen_files.h"

namespace lytes {

namespace {
bool isExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

std::filesystem::path findIn(const std::filesystem::path& folder, std::string_view name) {
  const auto found = findNoCase(folder, name);
  return !found.empty() && isExecutableFile(found) ? found : std::filesystem::path{};
}
}  // namespace

std::filesystem::path findProgram(std::string_view name, std::string_view searchPath,
                                  const std::filesystem::path& ownFolder) {
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  while (!searchPath.empty()) {
    const auto colon = searchPath.find(':');
    const auto folder = searchPath.substr(0, colon);
    searchPath = colon == std::string_view::npos ? std::string_view{} : searchPath.substr(colon + 1);
    if (folder.empty()) continue;
    if (auto found = findIn(std::filesystem::path(folder), name); !found.empty()) return found;
  }
  return findIn(ownFolder, name);
}

}  // namespace lytes
