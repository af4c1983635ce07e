#include "record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "message_text.h"

namespace lytes {

namespace {
// The one record of a run whose prepared block a signal writes, and which of
// its two buffers holds that block (-1: none).
RecordFile* signalRecord = nullptr;
volatile sig_atomic_t preparedIndex = -1;

// How long a block waits for another program's lock on the record, and how
// often it tries again: long enough for any append, short enough that a
// program stopped while holding the lock does not hang this one.
constexpr long lockWaitMs = 2000;
constexpr long lockRetryMs = 10;
// Not an errno: the lock was still held by another program when the wait ended.
constexpr int lockTimedOut = -1;

std::string quoted(const std::string& path) { return "the record file '" + shownInMessage(path) + "'"; }

// The path as one word a shell takes as it stands, for a command to copy.
std::string shellWord(const std::string& path) {
  constexpr const char* plainCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./+:@%,=-";
  const bool plain = !path.empty() && path.find_first_not_of(plainCharacters) == std::string::npos;
  const std::string word = path.starts_with('-') ? "./" + path : path;  // not taken for an option
  if (plain) return shownInMessage(word);
  std::string quotedWord = "'";
  for (char ch : word) quotedWord += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return shownInMessage(quotedWord + "'");
}

// Why a file that group or others may use is refused, with the fix.
std::string openToOthers(const std::string& path, mode_t mode) {
  const char* how = mode & (S_IWGRP | S_IWOTH)   ? " may be written by other users"
                    : mode & (S_IRGRP | S_IROTH) ? " may be read by other users"
                                                 : " is open to other users";
  return quoted(path) + how + ": refused; make it private with: chmod 600 " + shellWord(path);
}

long millisecondsSince(const struct timespec& start) {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

// Takes the exclusive lock that every program appending to the record
// takes, waiting at most lockWaitMs for another program to free it. Returns
// 0, an errno, or lockTimedOut. Async-signal-safe (fcntl, clock_gettime,
// nanosleep), and never blocks: a signal is never held off by the wait.
int takeLock(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  struct timespec start {};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    if (::fcntl(fd, F_SETLK, &lock) == 0) return 0;
    if (errno != EACCES && errno != EAGAIN && errno != EINTR) return errno;
    if (millisecondsSince(start) >= lockWaitMs) return lockTimedOut;
    const struct timespec pause {0, lockRetryMs * 1000000};
    ::nanosleep(&pause, nullptr);
  }
}

void releaseLock(int fd) {
  struct flock lock {};
  lock.l_type = F_UNLCK;
  lock.l_whence = SEEK_SET;
  ::fcntl(fd, F_SETLK, &lock);
}

// How an append ended: whole and on disk, or why not.
struct Appended {
  enum class Failure { none, error, removed, replaced, shortWrite, unconfirmed } failure = Failure::none;
  int error = 0;        // errno, for Failure::error and Failure::unconfirmed
  ssize_t partial = 0;  // bytes of a short write that found no reason
};

// Appends `size` bytes whole or not at all, under the lock (taken by the
// caller). A block that cannot be written whole, or whose flush to disk
// fails, is cut back to what the file held before; only when that cut fails
// too is a block left in the file unconfirmed. Only async-signal-safe calls
// (fstat, stat, write, ftruncate, fsync), so a signal's path may use it.
Appended appendLocked(int fd, dev_t device, ino_t inode, const char* path, const char* data, std::size_t size) {
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) != 0) return {Appended::Failure::error, errno, 0};
  if (opened.st_nlink == 0) return {Appended::Failure::removed, 0, 0};
  if (::stat(path, &named) != 0 || named.st_dev != device || named.st_ino != inode)
    return {Appended::Failure::replaced, 0, 0};
  const auto cutBack = [&] {
    const bool cut = ::ftruncate(fd, opened.st_size) == 0;
    ::fsync(fd);
    return cut;
  };
  const ssize_t written = ::write(fd, data, size);
  if (written == static_cast<ssize_t>(size)) {
    if (::fsync(fd) == 0) return {};
    const int reason = errno;
    return {cutBack() ? Appended::Failure::error : Appended::Failure::unconfirmed, reason, 0};
  }
  // A short write is tried on once, only for its reason (a full disk, the
  // size limit); then the file is cut back to what it held before.
  int reason = written < 0 ? errno : 0;
  if (written >= 0) {
    const ssize_t rest = ::write(fd, data + written, size - static_cast<std::size_t>(written));
    reason = rest < 0 ? errno : 0;
  }
  cutBack();
  return reason ? Appended{Appended::Failure::error, reason, 0}
                : Appended{Appended::Failure::shortWrite, 0, written < 0 ? 0 : written};
}

// Holds back every signal while the lock is held, so that none ends the
// program between the write and the cut of a block that failed.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &before_);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};
}  // namespace

RecordFile::RecordFile(const std::string& path, RecordClock clock) : path_(path), clock_(std::move(clock)) {
  // Told apart first for a plain message; O_NOFOLLOW and the checks on the
  // open file below are what make it safe against a swap in between.
  struct stat before {};
  if (::lstat(path.c_str(), &before) == 0) {
    if (S_ISLNK(before.st_mode)) throw RecordRefused(quoted(path) + " is a symbolic link: refused");
    if (!S_ISREG(before.st_mode)) throw RecordRefused(quoted(path) + " is not a regular file: refused");
  }
  // O_NONBLOCK: a FIFO put here in the meantime must not hang the start.
  constexpr int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
  fd_ = ::open(path.c_str(), flags);
  if (fd_ == -1 && errno == ENOENT) {
    // Made here, so known to be new: its mode is set on the open file, not
    // left to the umask.
    fd_ = ::open(path.c_str(), flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    created_ = fd_ != -1;
    if (created_ && ::fchmod(fd_, S_IRUSR | S_IWUSR) != 0) {
      const int error = errno;
      ::close(fd_);
      ::unlink(path.c_str());
      throw RecordRefused("cannot set the mode of " + quoted(path) + ": " + std::strerror(error));
    }
  }
  if (fd_ == -1) {
    if (errno == ELOOP) throw RecordRefused(quoted(path) + " is a symbolic link: refused");
    throw RecordRefused("cannot open " + quoted(path) + ": " + std::strerror(errno));
  }
  struct stat opened {};
  std::string refusal;
  if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode))
    refusal = quoted(path) + " is not a regular file: refused";
  else if (opened.st_uid != ::geteuid())
    refusal = quoted(path) + " belongs to another user: refused";
  else if (opened.st_mode & (S_IRWXG | S_IRWXO))
    refusal = openToOthers(path, opened.st_mode);
  else if (const int locked = takeLock(fd_); locked > 0)
    // Without locks, programs appending at the same time could mix their
    // blocks: found here rather than at the first pass.
    refusal = quoted(path) + " cannot be locked on its file system (" + std::strerror(locked) + "): refused";
  else if (locked == 0)
    releaseLock(fd_);
  device_ = opened.st_dev;
  inode_ = opened.st_ino;
  if (!refusal.empty()) {
    removeIfUnused();  // a refused start leaves no file that it made
    ::close(fd_);
    fd_ = -1;
    throw RecordRefused(refusal);
  }
  signalRecord = this;
}

RecordFile::~RecordFile() {
  if (signalRecord == this) {
    preparedIndex = -1;
    signalRecord = nullptr;
  }
  if (fd_ != -1) ::close(fd_);
}

std::optional<std::string> RecordFile::append(std::string_view program, const RecordFacts& facts) {
  const std::string block = recordBlock(clock_(), program, facts);
  const int locked = takeLock(fd_);
  if (locked == lockTimedOut) return "record not written: the record file is locked by another program";
  if (locked != 0) return "record not written: " + std::string(std::strerror(locked));
  Appended result;
  {
    const SignalsHeld held;
    if (signalRecord == this) preparedIndex = -1;  // this block replaces the prepared one
    result = appendLocked(fd_, device_, inode_, path_.c_str(), block.data(), block.size());
    releaseLock(fd_);
  }
  switch (result.failure) {
    case Appended::Failure::none:
      written_ = true;
      return std::nullopt;
    case Appended::Failure::unconfirmed:
      written_ = true;
      return "record written but not confirmed on disk: " + std::string(std::strerror(result.error));
    case Appended::Failure::error:
      return "record not written: " + std::string(std::strerror(result.error));
    case Appended::Failure::removed:
      return std::string("record not written: the record file has been removed");
    case Appended::Failure::replaced:
      return std::string("record not written: the record file has been moved or replaced");
    case Appended::Failure::shortWrite:
      break;
  }
  return "record not written: only " + std::to_string(result.partial) + " of " + std::to_string(block.size()) +
         " bytes could be written";
}

void RecordFile::prepare(std::string_view program, const RecordFacts& facts) {
  if (signalRecord != this) return;
  // The buffer not in use is filled, then made the prepared one in one step.
  const int next = preparedIndex == 0 ? 1 : 0;
  prepared_[next] = recordBlock(clock_(), program, facts);
  preparedIndex = next;
}

void RecordFile::holdNothing() {
  if (signalRecord == this) preparedIndex = -1;
}

void RecordFile::removeIfUnused() {
  if (!created_ || written_ || fd_ == -1) return;
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd_, &opened) == 0 && opened.st_size == 0 && ::stat(path_.c_str(), &named) == 0 &&
      named.st_dev == device_ && named.st_ino == inode_)
    ::unlink(path_.c_str());
}

void RecordFile::writePreparedBlock() {
  const int index = preparedIndex;
  RecordFile* const record = signalRecord;
  if (index < 0 || !record) return;
  preparedIndex = -1;  // once
  // A lock another program keeps does not keep the program from ending:
  // after the same wait, the block is given up.
  if (takeLock(record->fd_) != 0) return;
  const SignalsHeld held;  // already so on a signal's path; not when the input ended
  const std::string& block = record->prepared_[index];
  appendLocked(record->fd_, record->device_, record->inode_, record->path_.c_str(), block.data(), block.size());
  releaseLock(record->fd_);
}

}  // namespace lytes
