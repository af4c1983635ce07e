// The record file: how it is opened, appended to and refused, that a block
// is whole or absent, and the block kept ready for a signal's path.
#include "record_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "temporary_folder.h"
#include "version.h"

namespace lytes::test {
namespace {

std::string fixedTime() { return "2026-12-22T09:14:05+01:00"; }

std::string block(const std::string& program, const std::string& lines = "") {
  return fixedTime() + " " + program + "\nlytes version: " + std::string(packageVersion()) + "\n" + lines +
         "decision support: not a prescription\n\n";
}

// Runs `test` in a child process, so that a limit or a mount stays there;
// true when it exits with 0.
bool inChild(const std::function<bool()>& test) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(test() ? 0 : 1);
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

mode_t modeOf(const std::filesystem::path& path) {
  struct stat file {};
  return ::stat(path.c_str(), &file) == 0 ? file.st_mode & 07777 : 0;
}

TEST(RecordFile, IsCreatedForTheOwnerAloneWhateverTheUmaskAndOnlyAppendedTo) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  const mode_t oldMask = ::umask(0277);  // would make the file read-only
  {
    RecordFile record(path.string(), fixedTime);
    EXPECT_FALSE(record.append("volres", {{"height", "177.8 cm"}}));
  }
  ::umask(0);  // would make it writable by all
  {
    RecordFile again(path.string(), fixedTime);
    EXPECT_FALSE(again.append("hypok", {{"diagnosis", "extrarenal potassium loss"}}));
  }
  ::umask(oldMask);
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(fileText(path), block("volres", "height: 177.8 cm\n") +
                                block("hypok", "diagnosis: extrarenal potassium loss\n"));
}

TEST(RecordFile, KeepsWhatTheFileHeldAndItsMode) {
  TemporaryFolder folder;
  const auto path = folder / "notes.txt";
  std::ofstream(path) << "earlier notes\n";
  ::chmod(path.c_str(), 0600);
  RecordFile record(path.string(), fixedTime);
  EXPECT_FALSE(record.append("hyperk", {}));
  EXPECT_EQ(fileText(path), "earlier notes\n" + block("hyperk"));
  EXPECT_EQ(modeOf(path), 0600u);
}

TEST(RecordFile, RefusesWhatIsNotAPrivateRegularFileItCanOpen) {
  TemporaryFolder folder;
  std::ofstream(folder / "target.txt") << "not to be touched\n";
  std::filesystem::create_symlink(folder / "target.txt", folder / "link.txt");
  std::filesystem::create_symlink(folder / "missing.txt", folder / "dangling.txt");
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
  const std::pair<const char*, mode_t> modes[] = {{"shared.txt", 0666}, {"group.txt", 0620},    {"others.txt", 0602},
                                                  {"touched.txt", 0644}, {"readable.txt", 0640}, {"world.txt", 0604},
                                                  {"run by group.txt", 0610}};
  for (const auto& [name, mode] : modes) {
    std::ofstream(folder / name) << "not to be touched\n";
    ::chmod((folder / name).c_str(), mode);
  }

  const std::string fix = ": refused; make it private with: chmod 600 %";
  const struct {
    std::filesystem::path path;
    std::string reason;
  } cases[] = {
      {folder / "no-such-folder" / "record.txt", "cannot open the record file '%': No such file or directory"},
      {folder / "link.txt", "the record file '%' is a symbolic link: refused"},
      {folder / "dangling.txt", "the record file '%' is a symbolic link: refused"},
      {folder / "folder", "the record file '%' is not a regular file: refused"},
      {folder / "fifo", "the record file '%' is not a regular file: refused"},
      {folder / "shared.txt", "the record file '%' may be written by other users" + fix},
      {folder / "group.txt", "the record file '%' may be written by other users" + fix},
      {folder / "others.txt", "the record file '%' may be written by other users" + fix},
      {folder / "touched.txt", "the record file '%' may be read by other users" + fix},
      {folder / "readable.txt", "the record file '%' may be read by other users" + fix},
      {folder / "world.txt", "the record file '%' may be read by other users" + fix},
      {folder / "run by group.txt", "the record file '%' is open to other users: refused; make it private with: chmod 600 '%'"},
  };
  for (const auto& c : cases) {
    std::string expected = c.reason;
    for (auto at = expected.find('%'); at != std::string::npos; at = expected.find('%', at))
      expected.replace(at, 1, c.path.string());
    try {
      RecordFile record(c.path.string(), fixedTime);
      ADD_FAILURE() << "accepted " << c.path;
    } catch (const RecordRefused& refused) {
      EXPECT_EQ(std::string(refused.what()), expected);
    }
  }
  EXPECT_EQ(fileText(folder / "target.txt"), "not to be touched\n");
  for (const auto& [name, mode] : modes) {
    EXPECT_EQ(fileText(folder / name), "not to be touched\n") << name;
    EXPECT_EQ(modeOf(folder / name), mode) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt"));
}

TEST(RecordFile, RefusesAFileOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file to another user";
  TemporaryFolder folder;
  const auto path = folder / "theirs.txt";
  std::ofstream(path) << "theirs\n";
  ::chmod(path.c_str(), 0600);
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  try {
    RecordFile record(path.string(), fixedTime);
    ADD_FAILURE() << "accepted a file of another user";
  } catch (const RecordRefused& refused) {
    EXPECT_EQ(std::string(refused.what()), "the record file '" + path.string() + "' belongs to another user: refused");
  }
  EXPECT_EQ(fileText(path), "theirs\n");
}

TEST(RecordFile, WritesNothingWhenThePathNoLongerNamesTheFileOpened) {
  const struct {
    const char* label;
    void (*change)(const std::filesystem::path&);
    const char* reason;
  } cases[] = {
      {"removed", [](const std::filesystem::path& p) { std::filesystem::remove(p); },
       "the record file has been removed"},
      {"renamed", [](const std::filesystem::path& p) { std::filesystem::rename(p, p.string() + ".old"); },
       "the record file has been moved or replaced"},
      {"replaced",
       [](const std::filesystem::path& p) {
         std::filesystem::rename(p, p.string() + ".old");
         std::ofstream(p) << "";
       },
       "the record file has been moved or replaced"},
  };
  for (const auto& c : cases) {
    TemporaryFolder folder;
    const auto path = folder / "record.txt";
    RecordFile record(path.string(), fixedTime);
    c.change(path);
    EXPECT_EQ(record.append("volres", {}), "record not written: " + std::string(c.reason)) << c.label;
    EXPECT_EQ(fileText(path.string() + ".old"), "") << c.label;
    EXPECT_EQ(fileText(path), "") << c.label;
  }
}

// The file size limit stops the write part way; the file keeps what it held.
TEST(RecordFile, ABlockPastTheSizeLimitLeavesTheFileAsItWas) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  std::ofstream(path) << "full\n";
  ::chmod(path.c_str(), 0600);  // whatever the umask: a group-writable file is refused
  EXPECT_TRUE(inChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{40, 40};  // room for part of a block
    ::setrlimit(RLIMIT_FSIZE, &limit);
    RecordFile record(path.string(), fixedTime);
    return record.append("volres", {{"height", "177.8 cm"}}) ==
           std::optional<std::string>("record not written: File too large");
  }));
  EXPECT_EQ(fileText(path), "full\n");
}

// A full file system stops the write part way: a tmpfs of its own, in a
// mount namespace of the test's child.
TEST(RecordFile, ABlockOnAFullFileSystemLeavesTheFileAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to mount a small file system";
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  // A mount namespace whose mounts are its own, with a small tmpfs on the
  // folder; false where that is not allowed (a container, a chroot).
  const auto mountSmallFileSystem = [&] {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=16k") == 0;
  };
  const pid_t probe = ::fork();  // tells a refused mount from a failure
  if (probe == 0) ::_exit(mountSmallFileSystem() ? 0 : 77);
  int status = 0;
  ::waitpid(probe, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) GTEST_SKIP() << "cannot mount a file system of the test's own here";

  EXPECT_TRUE(inChild([&] {
    if (!mountSmallFileSystem()) return false;
    // The earlier notes end 6 bytes short of a page; the rest is taken.
    std::ofstream(path) << std::string(4090, 'n');
    ::chmod(path.c_str(), 0600);
    {
      std::ofstream filler(folder / "filler");
      for (int i = 0; i < 64 * 1024 && filler; ++i) filler << std::string(64, 'f');
    }
    RecordFile record(path.string(), fixedTime);
    const auto failure = record.append("hyperk", {{"measured serum potassium", "4.5 meq/l"}});
    return failure == std::optional<std::string>("record not written: No space left on device") &&
           fileText(path) == std::string(4090, 'n');
  }));
}

// Another program holds the record's lock (a stopped lytes program, a
// frozen backup): a child process that takes it and keeps it, for `holdFor`
// or until it is ended.
class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& path, std::chrono::milliseconds holdFor = std::chrono::hours(1)) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      const int fd = ::open(path.c_str(), O_WRONLY);
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      if (fd < 0 || ::fcntl(fd, F_SETLKW, &lock) != 0) ::_exit(1);
      [[maybe_unused]] const ssize_t told = ::write(ready[1], "L", 1);
      std::this_thread::sleep_for(holdFor);
      ::_exit(0);
    }
    ::close(ready[1]);
    char byte = 0;
    locked_ = child_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~LockHolder() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool locked() const { return locked_; }

 private:
  pid_t child_ = -1;
  bool locked_ = false;
};

std::chrono::steady_clock::duration timeOf(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::steady_clock::now() - start;
}

TEST(RecordFile, ALockHeldByAnotherProgramIsWaitedForOnlyAWhile) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  RecordFile record(path.string(), fixedTime);
  const LockHolder holder(path);
  ASSERT_TRUE(holder.locked());
  std::optional<std::string> notice;
  const auto waited = timeOf([&] { notice = record.append("hyperk", {{"measured serum potassium", "4.5 meq/l"}}); });
  EXPECT_EQ(notice, "record not written: the record file is locked by another program");
  EXPECT_GE(waited, std::chrono::seconds(1));  // it did wait
  EXPECT_LT(waited, std::chrono::seconds(30));
  // The way out of a signal gives up the same way.
  record.prepare("hyperk", {{"diagnosis", "true hyperkalemia"}});
  EXPECT_LT(timeOf(RecordFile::writePreparedBlock), std::chrono::seconds(30));
  EXPECT_EQ(fileText(path), "");
}

TEST(RecordFile, ALockFreedWithinTheWaitLetsTheBlockIn) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  RecordFile record(path.string(), fixedTime);
  const LockHolder holder(path, std::chrono::milliseconds(200));
  ASSERT_TRUE(holder.locked());
  EXPECT_FALSE(record.append("hyperk", {}));
  EXPECT_EQ(fileText(path), block("hyperk"));
}

TEST(RecordFile, APreparedBlockIsWrittenOnceAndOnlyIfNeitherGivenUpNorAppended) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  {
    RecordFile record(path.string(), fixedTime);
    record.prepare("hyperk", {{"screens shown", "one"}});
    record.prepare("hyperk", {{"screens shown", "one; two"}});  // the latest one counts
    RecordFile::writePreparedBlock();
    RecordFile::writePreparedBlock();
    EXPECT_EQ(fileText(path), block("hyperk", "screens shown: one; two\n"));

    record.prepare("hypok", {{"diagnosis", "renal tubular acidosis"}});
    EXPECT_FALSE(record.append("hypok", {{"diagnosis", "renal tubular acidosis"}}));
    RecordFile::writePreparedBlock();  // the append has replaced it

    // A conclusion taken back: the block ready for it is given up, and the
    // next one ready is the one written.
    record.prepare("hypona", {{"conclusion", "not hypotonic"}});
    record.holdNothing();
    RecordFile::writePreparedBlock();
    record.prepare("hypona", {{"conclusion", "severe symptomatic hyponatremia"}});
    record.holdNothing();
    record.prepare("hypona", {{"conclusion", "severe symptomatic hyponatremia"}});
    RecordFile::writePreparedBlock();
  }
  RecordFile::writePreparedBlock();  // no record any more
  EXPECT_EQ(fileText(path), block("hyperk", "screens shown: one; two\n") +
                                block("hypok", "diagnosis: renal tubular acidosis\n") +
                                block("hypona", "conclusion: severe symptomatic hyponatremia\n"));
}

TEST(RecordFile, ARunThatWroteNothingRemovesOnlyTheFileItCreated) {
  TemporaryFolder folder;
  {
    RecordFile created((folder / "new.txt").string(), fixedTime);
    created.removeIfUnused();
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "new.txt"));

  std::ofstream(folder / "old.txt") << "";
  ::chmod((folder / "old.txt").c_str(), 0600);
  RecordFile existing((folder / "old.txt").string(), fixedTime);
  existing.removeIfUnused();
  EXPECT_TRUE(std::filesystem::exists(folder / "old.txt"));

  RecordFile used((folder / "used.txt").string(), fixedTime);
  EXPECT_FALSE(used.append("volres", {}));
  used.removeIfUnused();
  EXPECT_TRUE(std::filesystem::exists(folder / "used.txt"));
}

}  // namespace
}  // namespace lytes::test
