#include "screen_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "endings.h"
#include "message_text.h"
#include "names.h"

namespace lytes {

namespace {
constexpr std::size_t blockBytes = 64 * 1024;

// Closes the file on every way out of the reading.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& path)
      // Not blocking: a name swapped for a pipe after it was found must not hang the program.
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Reads blocks until the reader has its lines, the bound is reached or the
// file ends; false on a read error.
bool readInto(int fd, ScreenTextReader& reader) {
  // On the heap: a block this size would fill a small stack, as the browser
  // edition's is.
  std::vector<char> block(blockBytes);
  std::size_t total = 0;
  while (reader.wantsMore()) {
    const std::size_t wanted = std::min(block.size(), maxScreenFileBytes - total);
    const ssize_t got = ::read(fd, block.data(), wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) {
      reader.finish();
      break;
    }
    total += static_cast<std::size_t>(got);
    reader.add(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
  return true;
}
}  // namespace

std::filesystem::path packageScreensFolder(const std::filesystem::path& executable) {
  return executable.parent_path().parent_path() / "share" / "lytes" / "screens";
}

ScreenFileFolders screenFileFolders(const char* localScreens, const std::filesystem::path& executable) {
  return {localScreens ? std::filesystem::path(localScreens) : std::filesystem::path(),
          packageScreensFolder(executable)};
}

std::optional<std::string> localScreensProblem(const char* localScreens) {
  if (!localScreens || !*localScreens) return std::nullopt;
  const std::filesystem::path folder(localScreens);
  const std::string named = "LYTES_SCREENS='" + shownInMessage(localScreens) + "'";
  if (!folder.is_absolute()) return named + " is not an absolute path";
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return named + " is not a folder";
  if (::access(localScreens, R_OK | X_OK) != 0) return named + " is a folder that cannot be read";
  return std::nullopt;
}

ScreenLines loadScreenFile(std::string_view name, const ScreenFileFolders& folders) {
  if (folders.kept) return folders.kept->load(name, folders);
  auto path = findNoCase(folders.local, name);
  if (path.empty()) path = findNoCase(folders.package, name);
  if (path.empty()) throw FatalError{"cannot find the screen text file " + std::string(name)};
  return readScreenFile(path);
}

const ScreenLines& KeptScreenFiles::load(std::string_view name, const ScreenFileFolders& folders) {
  if (const auto kept = lines_.find(name); kept != lines_.end()) return kept->second;
  ScreenFileFolders reading = folders;
  reading.kept = nullptr;
  return lines_.emplace(std::string(name), loadScreenFile(name, reading)).first->second;
}

ScreenLines readScreenFile(const std::filesystem::path& path) {
  const OpenFile file(path);
  struct stat status {};
  if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode))
    throw FatalError{"cannot open the screen text file " + path.string()};
  ScreenTextReader reader;
  if (!readInto(file.fd(), reader)) throw FatalError{"cannot read the screen text file " + path.string()};
  if (!reader.complete()) {
    if (reader.reachedBound())
      throw FatalError{"the screen text file " + path.string() + " has no 22 lines within its first 1 MiB"};
    throw FatalError{"the screen text file " + path.string() + " has fewer than 22 lines"};
  }
  return reader.lines();
}

}  // namespace lytes
