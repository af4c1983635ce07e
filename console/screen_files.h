#pragma once
// Screen text files: full screens of explanatory text kept in files of their
// own, found by name without regard to letter case. They come from the
// package's screens folder; a folder of local screens named by LYTES_SCREENS
// comes first. The current folder is never read.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "screen_text.h"

namespace lytes {

class KeptScreenFiles;

struct ScreenFileFolders {
  std::filesystem::path local;  // empty when no local folder is named
  std::filesystem::path package;
  std::string localName = {};  // how the record names the local folder: its path when empty
  KeptScreenFiles* kept = nullptr;  // when set, each file is read once and kept there
};

/// Screen files kept once read, for a process that runs the programs over
/// and over on folders that do not change meanwhile (the fuzz targets). The
/// programs themselves read a file at each showing, so that a local screen
/// edited while one runs is shown as it now is.
class KeptScreenFiles {
 public:
  /// The named file's lines as loadScreenFile reads them, read the first
  /// time the name is asked for (a file that cannot be read is not kept).
  const ScreenLines& load(std::string_view name, const ScreenFileFolders& folders);

 private:
  std::map<std::string, ScreenLines, std::less<>> lines_;
};

/// The package's folder of screens for a program at `executable`:
/// ../share/lytes/screens beside its bin/ folder.
std::filesystem::path packageScreensFolder(const std::filesystem::path& executable);

/// The folders a program at `executable` reads its screens from, given the
/// value of LYTES_SCREENS (null when it is not set): that folder, when set and
/// not empty, then the package's.
ScreenFileFolders screenFileFolders(const char* localScreens, const std::filesystem::path& executable);

/// Why a set, non-empty LYTES_SCREENS cannot be used: it is not an absolute
/// path (a relative one would read the current folder), or names no folder
/// that can be read. Nothing when it is unset, empty or usable.
std::optional<std::string> localScreensProblem(const char* localScreens);

/// Reads the first 22 lines of the named file, made safe to show. Throws
/// FatalError naming the file when it is missing, is not a plain file, or
/// has no 22 lines within its first maxScreenFileBytes.
ScreenLines loadScreenFile(std::string_view name, const ScreenFileFolders& folders);

/// Reads the first 22 lines of the file at `path`, made safe to show, as
/// loadScreenFile does once it has found the file.
ScreenLines readScreenFile(const std::filesystem::path& path);

}  // namespace lytes
