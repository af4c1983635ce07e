#pragma once
// The record as a file: opened once at start, then only appended to, each
// block whole or not at all. Only a regular file that the user alone may
// read or write, on a file system with locks, is used; a new one is made for
// the user alone. A pass that has shown its conclusion is kept ready, so
// that a hang-up, another ending signal or the end of input still writes its
// block on the way out; once its conclusion is withdrawn, nothing is.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "record.h"

namespace lytes {

class RecordFile : public RecordSink {
 public:
  /// Opens `path` for appending, creating it with mode 0600 if missing (the
  /// umask does not change that). Refuses, throwing RecordRefused, a symbolic
  /// link, anything but a regular file, a file of another user, one with any
  /// permission for group or others (the message gives the chmod that mends
  /// it), one that cannot be locked, and a file that cannot be opened.
  explicit RecordFile(const std::string& path, RecordClock clock = localNow);
  ~RecordFile() override;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  /// Appends one block with a single write under an exclusive lock and
  /// flushes it to disk. The lock is waited for about 2 s, with signals
  /// free to end the program meanwhile; they are held off only while the
  /// lock is held. A block that cannot be written whole or flushed leaves
  /// the file as it was. Nothing is written when the path no longer names
  /// the file opened (removed, renamed, replaced). Returns the notice to
  /// show when the block is not on disk as asked, or nothing.
  std::optional<std::string> append(std::string_view program, const RecordFacts& facts) override;
  /// Keeps the block ready for writePreparedBlock.
  void prepare(std::string_view program, const RecordFacts& facts) override;
  /// Gives up the block kept ready: writePreparedBlock writes nothing.
  void holdNothing() override;
  /// The path as it was given.
  std::optional<std::string> fileName() const override { return path_; }

  /// Removes the file if this run created it and nothing was written to it:
  /// a run that refuses to start leaves no trace.
  void removeIfUnused();

  /// Writes the block prepared last, once, if no append has followed it;
  /// gives it up when the lock is not free within the same wait as append's.
  /// Async-signal-safe: for the path of a signal that ends the program.
  static void writePreparedBlock();

 private:
  std::string path_;
  RecordClock clock_;
  int fd_ = -1;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  bool created_ = false;
  bool written_ = false;
  // Two buffers, so that the one a signal may be reading is never changed.
  std::string prepared_[2];
};

}  // namespace lytes
