#include "programs.h"

#include <unistd.h>

#include <vector>

namespace lytes {

namespace {
bool isExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

// The executable of exactly that name in `folder`, or empty: a file whose
// name differs only in letter case is another program.
std::filesystem::path findIn(const std::filesystem::path& folder, std::string_view name) {
  if (folder.empty()) return {};
  const auto path = folder / name;
  return isExecutableFile(path) ? path : std::filesystem::path{};
}

// The absolute folders of a PATH value, in order. An empty or relative
// entry ("", ".", "bin") would be the current folder, and is left out.
std::vector<std::filesystem::path> absoluteFolders(std::string_view searchPath) {
  std::vector<std::filesystem::path> folders;
  while (!searchPath.empty()) {
    const auto colon = searchPath.find(':');
    const std::filesystem::path folder(searchPath.substr(0, colon));
    searchPath = colon == std::string_view::npos ? std::string_view{} : searchPath.substr(colon + 1);
    if (folder.is_absolute()) folders.push_back(folder);
  }
  return folders;
}
}  // namespace

std::filesystem::path findProgram(std::string_view name, std::string_view searchPath,
                                  const std::filesystem::path& ownFolder) {
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  if (auto found = findIn(ownFolder, name); !found.empty()) return found;
  for (const auto& folder : absoluteFolders(searchPath))
    if (auto found = findIn(folder, name); !found.empty()) return found;
  return {};
}

std::filesystem::path programFromArgument(std::string_view argv0, std::string_view searchPath,
                                          const std::filesystem::path& installed) {
  if (argv0.find('/') != std::string_view::npos) {
    std::error_code error;
    return std::filesystem::absolute(std::filesystem::path(argv0), error);
  }
  if (!argv0.empty())
    for (const auto& folder : absoluteFolders(searchPath))
      if (isExecutableFile(folder / argv0)) return folder / argv0;
  return isExecutableFile(installed) ? installed : std::filesystem::path{};
}

}  // namespace lytes
