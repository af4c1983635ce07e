#include "screen_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "endings.h"
#include "screen.h"

namespace lytes {

namespace {
// A line longer than this is cut while it is read; only 80 columns are shown.
constexpr std::size_t maxLineBytes = 1024;
constexpr char escapeCode = 0x1b;
constexpr char bellCode = 0x07;

bool sameNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

bool printable(unsigned char ch) { return ch >= 0x20 && ch <= 0x7e; }

// The length of the escape sequence starting at `text[i]` (an ESC): CSI
// (ESC [ parameters final), OSC (ESC ] ... BEL or ESC \), or ESC and one byte.
std::size_t escapeLength(std::string_view text, std::size_t i) {
  std::size_t j = i + 1;
  if (j >= text.size()) return 1;
  if (text[j] == '[') {
    ++j;
    while (j < text.size() && (text[j] < 0x40 || text[j] > 0x7e) && printable(text[j])) ++j;
    return std::min(j + 1, text.size()) - i;
  }
  if (text[j] == ']') {
    for (++j; j < text.size(); ++j) {
      if (text[j] == bellCode) return j + 1 - i;
      if (text[j] == escapeCode && j + 1 < text.size() && text[j + 1] == '\\') return j + 2 - i;
    }
    return text.size() - i;
  }
  return 2;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads one line, keeping at most maxLineBytes of it; false at end of file
// before any character.
bool readLine(std::FILE* file, std::string& line) {
  line.clear();
  int ch;
  bool any = false;
  while ((ch = std::fgetc(file)) != EOF) {
    any = true;
    if (ch == '\n') return true;
    if (line.size() < maxLineBytes) line += static_cast<char>(ch);
  }
  return any;
}
}  // namespace

std::filesystem::path packageScreensFolder(const std::filesystem::path& executable) {
  return executable.parent_path().parent_path() / "share" / "lytes" / "screens";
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

std::string displayableLine(std::string_view raw) {
  if (raw.ends_with('\r')) raw.remove_suffix(1);
  std::string shown;
  for (std::size_t i = 0; i < raw.size() && shown.size() < screenColumns; ++i) {
    const auto ch = static_cast<unsigned char>(raw[i]);
    if (ch == '\t') {
      shown.append(8 - shown.size() % 8, ' ');
    } else if (ch == escapeCode) {
      const std::size_t length = escapeLength(raw, i);
      shown.append(length, ' ');
      i += length - 1;
    } else {
      shown += printable(ch) ? static_cast<char>(ch) : ' ';
    }
  }
  if (shown.size() > screenColumns) shown.resize(screenColumns);
  return shown;
}

ScreenLines loadScreenFile(std::string_view name, const ScreenFileFolders& folders) {
  auto path = findNoCase(folders.current, name);
  if (path.empty()) path = findNoCase(folders.package, name);
  if (path.empty()) throw FatalError{"cannot find the screen text file " + std::string(name)};
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "re"));
  if (!file) throw FatalError{"cannot open the screen text file " + path.string()};
  ScreenLines lines;
  std::string raw;
  for (int k = 0; k < screenFileLines; ++k) {
    if (!readLine(file.get(), raw))
      throw FatalError{"the screen text file " + path.string() + " has fewer than 22 lines"};
    lines[k] = displayableLine(raw);
  }
  return lines;
}

}  // namespace lytes
