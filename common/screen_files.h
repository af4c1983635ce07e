#pragma once
// Screen text files: full screens of explanatory text kept in files of their
// own, found by name without regard to letter case, first in the current
// folder and then in the package's screens folder.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace lytes {

inline constexpr int screenFileLines = 22;
using ScreenLines = std::array<std::string, screenFileLines>;

struct ScreenFileFolders {
  std::filesystem::path current;
  std::filesystem::path package;
};

/// The package's folder of screens for a program at `executable`:
/// ../share/lytes/screens beside its bin/ folder.
std::filesystem::path packageScreensFolder(const std::filesystem::path& executable);

/// The first entry of `folder` named `name` without regard to case, or empty.
std::filesystem::path findNoCase(const std::filesystem::path& folder, std::string_view name);

/// Reads the first 22 lines of the named file, made safe to show. Throws
/// FatalError naming the file when it is missing or has fewer lines.
ScreenLines loadScreenFile(std::string_view name, const ScreenFileFolders& folders);

/// One line of file text as it may be shown: tabs expanded to every 8th
/// column, control characters, escape sequences and bytes outside printable
/// ASCII turned into blanks, cut at 80 columns.
std::string displayableLine(std::string_view raw);

}  // namespace lytes
