#include "record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "message_text.h"

namespace lytes {

namespace {
// The one record of a run whose prepared block a signal writes, and which of
// its two buffers holds that block (-1: none).
RecordFile* signalRecord = nullptr;
volatile sig_atomic_t preparedIndex = -1;

std::string quoted(const std::string& path) { return "the record file '" + shownInMessage(path) + "'"; }

// How an append ended: 0 and whole, or why not.
struct Appended {
  enum class Failure { none, error, removed, replaced, shortWrite } failure = Failure::none;
  int error = 0;           // errno, for Failure::error
  ssize_t partial = 0;     // bytes of a short write that found no reason
};

// Appends `size` bytes whole or not at all, under an exclusive lock that
// every program appending to the record takes. Only async-signal-safe calls
// (fcntl, fstat, stat, write, ftruncate, fsync), so a signal's path may use it.
Appended appendWhole(int fd, dev_t device, ino_t inode, const char* path, const char* data, std::size_t size) {
  Appended result;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  while (::fcntl(fd, F_SETLKW, &lock) == -1) {
    if (errno != EINTR) return {Appended::Failure::error, errno, 0};
  }
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) != 0) {
    result = {Appended::Failure::error, errno, 0};
  } else if (opened.st_nlink == 0) {
    result.failure = Appended::Failure::removed;
  } else if (::stat(path, &named) != 0 || named.st_dev != device || named.st_ino != inode) {
    result.failure = Appended::Failure::replaced;
  } else {
    const ssize_t written = ::write(fd, data, size);
    if (written == static_cast<ssize_t>(size)) {
      if (::fsync(fd) != 0) result = {Appended::Failure::error, errno, 0};
    } else {
      // A short write is tried on once, only for its reason (a full disk, the
      // size limit); then the file is cut back to what it held before.
      int reason = written < 0 ? errno : 0;
      if (written >= 0) {
        const ssize_t rest = ::write(fd, data + written, size - static_cast<std::size_t>(written));
        reason = rest < 0 ? errno : 0;
      }
      [[maybe_unused]] const int cut = ::ftruncate(fd, opened.st_size);
      ::fsync(fd);
      result = reason ? Appended{Appended::Failure::error, reason, 0}
                      : Appended{Appended::Failure::shortWrite, 0, written < 0 ? 0 : written};
    }
  }
  lock.l_type = F_UNLCK;
  ::fcntl(fd, F_SETLK, &lock);
  return result;
}

// Holds back every signal while a block is appended, so that none ends the
// program between the lock and the cut of a short write.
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
  else if (opened.st_mode & (S_IWGRP | S_IWOTH))
    refusal = quoted(path) + " may be written by other users: refused";
  if (!refusal.empty()) {
    ::close(fd_);
    fd_ = -1;
    throw RecordRefused(refusal);
  }
  device_ = opened.st_dev;
  inode_ = opened.st_ino;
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
  Appended result;
  {
    const SignalsHeld held;
    if (signalRecord == this) preparedIndex = -1;  // this block replaces the prepared one
    result = appendWhole(fd_, device_, inode_, path_.c_str(), block.data(), block.size());
  }
  switch (result.failure) {
    case Appended::Failure::none:
      written_ = true;
      return std::nullopt;
    case Appended::Failure::error:
      return std::string(std::strerror(result.error));
    case Appended::Failure::removed:
      return std::string("the record file has been removed");
    case Appended::Failure::replaced:
      return std::string("the record file has been moved or replaced");
    case Appended::Failure::shortWrite:
      break;
  }
  return "only " + std::to_string(result.partial) + " of " + std::to_string(block.size()) + " bytes could be written";
}

void RecordFile::prepare(std::string_view program, const RecordFacts& facts) {
  if (signalRecord != this) return;
  // The buffer not in use is filled, then made the prepared one in one step.
  const int next = preparedIndex == 0 ? 1 : 0;
  prepared_[next] = recordBlock(clock_(), program, facts);
  preparedIndex = next;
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
  const std::string& block = record->prepared_[index];
  appendWhole(record->fd_, record->device_, record->inode_, record->path_.c_str(), block.data(), block.size());
}

}  // namespace lytes
