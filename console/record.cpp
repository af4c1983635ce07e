#include "record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace lytes {

namespace {
constexpr const char* recordOption = "--record";

// Blanks, tabs and line ends in a row become one blank; none at either end.
std::string oneLine(std::string_view text) {
  std::string line;
  bool blank = false;
  for (char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      blank = true;
      continue;
    }
    if (blank && !line.empty()) line += ' ';
    blank = false;
    line += ch;
  }
  return line;
}

std::string quoted(const std::string& path) { return "the record file '" + path + "'"; }
}  // namespace

std::string isoLocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  // strftime's %z has no colon ("+0100"); ISO 8601's extended form has one.
  const long offset = local.tm_gmtoff;
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  const auto twoDigits = [](long value) { return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10); };
  return std::string(text) + (offset < 0 ? "-" : "+") + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

std::string recordBlock(std::string_view time, std::string_view program, const RecordFacts& facts) {
  std::string block = oneLine(time) + " " + oneLine(program) + "\n";
  for (const RecordFact& fact : facts) block += oneLine(fact.name) + ": " + oneLine(fact.value) + "\n";
  return block + "\n";
}

std::string namesOrNone(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

std::string chooseRecord(const std::optional<std::string>& option, const char* environmentValue) {
  if (option) return *option;
  return environmentValue ? environmentValue : "";
}

std::vector<std::string> recordArguments(const std::string& path) {
  if (path.empty()) return {};
  return {recordOption, path};
}

std::string Record::localNow() { return isoLocalTime(std::chrono::system_clock::now()); }

Record::Record(const std::string& path, Clock clock) : path_(path), clock_(std::move(clock)) {
  // Told apart first for a plain message; O_NOFOLLOW and the check on the
  // open file below are what make it safe against a swap in between.
  struct stat before {};
  if (::lstat(path.c_str(), &before) == 0) {
    if (S_ISLNK(before.st_mode)) throw RecordRefused(quoted(path) + " is a symbolic link: refused");
    if (!S_ISREG(before.st_mode)) throw RecordRefused(quoted(path) + " is not a regular file: refused");
  }
  // O_NONBLOCK: a FIFO put here in the meantime must not hang the start.
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK,
               S_IRUSR | S_IWUSR);
  if (fd_ == -1) {
    if (errno == ELOOP) throw RecordRefused(quoted(path) + " is a symbolic link: refused");
    throw RecordRefused("cannot open " + quoted(path) + ": " + std::strerror(errno));
  }
  struct stat opened {};
  if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw RecordRefused(quoted(path) + " is not a regular file: refused");
  }
}

Record::~Record() {
  if (fd_ != -1) ::close(fd_);
}

std::optional<std::string> Record::append(std::string_view program, const RecordFacts& facts) {
  // A file removed since the start would take the block with it unseen.
  struct stat file {};
  if (::fstat(fd_, &file) != 0) return std::string(std::strerror(errno));
  if (file.st_nlink == 0) return std::string("the record file has been removed");

  const std::string block = recordBlock(clock_(), program, facts);
  const ssize_t written = ::write(fd_, block.data(), block.size());
  if (written < 0) return std::string(std::strerror(errno));
  if (static_cast<std::size_t>(written) != block.size())
    return "only " + std::to_string(written) + " of " + std::to_string(block.size()) + " bytes written";
  if (::fsync(fd_) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

}  // namespace lytes
