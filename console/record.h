#pragma once
// The record: an opt-in plain-text file to which each completed assessment
// is appended as one block, for the patient's notes. This unit owns how the
// record is chosen (the --record option, which the command line reads, or
// the LYTES_RECORD variable) and passed on, the file (opened once at start,
// appended to, never rewritten) and the block format. The programs only
// hand it the facts of a pass.
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lytes {

/// One line of a block: a name and its value as the screen shows it.
struct RecordFact {
  std::string name;
  std::string value;
};
using RecordFacts = std::vector<RecordFact>;

/// The local date and time in ISO 8601 with its offset from UTC, for
/// example 2026-12-22T09:14:05+01:00.
std::string isoLocalTime(std::chrono::system_clock::time_point when);

/// A block: "<time> <program>", one "name: value" line per fact, an empty
/// line. Line ends and runs of blanks inside a value become one blank, so
/// every fact stays on its line.
std::string recordBlock(std::string_view time, std::string_view program, const RecordFacts& facts);

/// Names joined by ", ", or "none" when there are none.
std::string namesOrNone(const std::vector<std::string>& names);

/// The record file of a run: the one given with --record (read with the
/// command line), else the one LYTES_RECORD names; empty for no record. An
/// empty variable is no choice.
std::string chooseRecord(const std::optional<std::string>& option, const char* environmentValue);

/// The arguments that pass the choice on to a program started in this one's
/// place: "--record" and the file, or none.
std::vector<std::string> recordArguments(const std::string& path);

/// The record file cannot be used; the message names it and says why.
struct RecordRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Where the blocks of concluded passes go: a file in a terminal, memory in
/// a browser page.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  /// Appends the block of one concluded pass. Returns why it was not kept,
  /// or nothing when it was.
  virtual std::optional<std::string> append(std::string_view program, const RecordFacts& facts) = 0;
};

class Record : public RecordSink {
 public:
  /// The date and time of the first line of each block.
  using Clock = std::function<std::string()>;
  static std::string localNow();

  /// Opens `path` for appending, creating it with mode 0600 if missing. A
  /// symbolic link or anything but a regular file is refused, as is a file
  /// that cannot be opened: throws RecordRefused.
  explicit Record(const std::string& path, Clock clock = localNow);
  ~Record() override;
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  const std::string& path() const { return path_; }

  /// Appends one block with a single write and flushes it to disk before
  /// returning. Returns why it was not written, or nothing when it was.
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;

 private:
  std::string path_;
  Clock clock_;
  int fd_ = -1;
};

}  // namespace lytes
