// The record file and its blocks: the time stamp, the block format, how the
// record is chosen, and how the file is opened, appended to and refused.
#include "record.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "temporary_folder.h"

namespace lytes {
namespace {

using test::fileText;
using test::TemporaryFolder;

std::string fixedTime() { return "2026-12-22T09:14:05+01:00"; }

// Sets TZ for one test and puts it back afterwards.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (saved_)
      ::setenv("TZ", saved_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(RecordTime, IsLocalTimeWithItsOffset) {
  const auto winter = std::chrono::system_clock::from_time_t(1797927245);  // 2026-12-22 08:14:05 UTC
  const auto summer = std::chrono::system_clock::from_time_t(1782907200);  // 2026-07-01 12:00:00 UTC
  const struct {
    const char* zone;
    std::chrono::system_clock::time_point when;
    const char* expected;
  } cases[] = {
      {"UTC0", winter, "2026-12-22T08:14:05+00:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", winter, "2026-12-22T09:14:05+01:00"},
      {"CET-1CEST,M3.5.0,M10.5.0/3", summer, "2026-07-01T14:00:00+02:00"},
      {"IST-5:30", winter, "2026-12-22T13:44:05+05:30"},
      {"NST3:30", winter, "2026-12-22T04:44:05-03:30"},
  };
  for (const auto& c : cases) {
    TimeZone zone(c.zone);
    EXPECT_EQ(isoLocalTime(c.when), c.expected) << c.zone;
  }
}

TEST(RecordBlock, HasTheTimeAndProgramThenOneLinePerFactThenAnEmptyLine) {
  const RecordFacts facts{
      {"measured serum potassium", "  6.5 meq/l"},
      // A finding laid out over screen rows: one line in the block.
      {"finding", "The patient is acidemic.                \rThe corrected potassium is high. "},
  };
  EXPECT_EQ(recordBlock(fixedTime(), "hyperk", facts),
            "2026-12-22T09:14:05+01:00 hyperk\n"
            "measured serum potassium: 6.5 meq/l\n"
            "finding: The patient is acidemic. The corrected potassium is high.\n"
            "\n");
  EXPECT_EQ(recordBlock(fixedTime(), "orla", {}), "2026-12-22T09:14:05+01:00 orla\n\n");
}

TEST(RecordChoice, TheOptionWinsOverTheEnvironment) {
  EXPECT_EQ(chooseRecord(std::nullopt, nullptr), "");
  EXPECT_EQ(chooseRecord(std::nullopt, ""), "");
  EXPECT_EQ(chooseRecord(std::nullopt, "notes.txt"), "notes.txt");
  EXPECT_EQ(chooseRecord("mine.txt", "notes.txt"), "mine.txt");
  EXPECT_EQ(chooseRecord("mine.txt", nullptr), "mine.txt");
}

TEST(RecordChoice, IsPassedOnAsTheOption) {
  EXPECT_EQ(recordArguments(""), std::vector<std::string>{});
  EXPECT_EQ(recordArguments("my notes.txt"), (std::vector<std::string>{"--record", "my notes.txt"}));
}

TEST(RecordFile, IsCreatedForTheOwnerAloneAndOnlyAppendedTo) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  const mode_t oldMask = ::umask(0);  // the mode is the program's, not the mask's
  {
    Record record(path.string(), fixedTime);
    EXPECT_FALSE(record.append("volres", {{"height", "177.8 cm"}}));
  }
  ::umask(oldMask);
  struct stat file {};
  ASSERT_EQ(::stat(path.c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 07777, 0600u);

  Record again(path.string(), fixedTime);
  EXPECT_FALSE(again.append("hypok", {{"diagnosis", "extrarenal potassium loss"}}));
  EXPECT_EQ(fileText(path),
            "2026-12-22T09:14:05+01:00 volres\nheight: 177.8 cm\n\n"
            "2026-12-22T09:14:05+01:00 hypok\ndiagnosis: extrarenal potassium loss\n\n");
}

TEST(RecordFile, KeepsWhatTheFileHeldAndItsMode) {
  TemporaryFolder folder;
  const auto path = folder / "notes.txt";
  std::ofstream(path) << "earlier notes\n";
  ::chmod(path.c_str(), 0640);
  Record record(path.string(), fixedTime);
  EXPECT_FALSE(record.append("hyperk", {}));
  EXPECT_EQ(fileText(path), "earlier notes\n2026-12-22T09:14:05+01:00 hyperk\n\n");
  struct stat file {};
  ASSERT_EQ(::stat(path.c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 07777, 0640u);
}

TEST(RecordFile, RefusesWhatIsNotARegularFileItCanOpen) {
  TemporaryFolder folder;
  std::ofstream(folder / "target.txt") << "not to be touched\n";
  std::filesystem::create_symlink(folder / "target.txt", folder / "link.txt");
  std::filesystem::create_symlink(folder / "missing.txt", folder / "dangling.txt");
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);

  const struct {
    std::filesystem::path path;
    std::string reason;
  } cases[] = {
      {folder / "no-such-folder" / "record.txt", "cannot open the record file '%': No such file or directory"},
      {folder / "link.txt", "the record file '%' is a symbolic link: refused"},
      {folder / "dangling.txt", "the record file '%' is a symbolic link: refused"},
      {folder / "folder", "the record file '%' is not a regular file: refused"},
      {folder / "fifo", "the record file '%' is not a regular file: refused"},
  };
  for (const auto& c : cases) {
    std::string expected = c.reason;
    expected.replace(expected.find('%'), 1, c.path.string());
    try {
      Record record(c.path.string(), fixedTime);
      ADD_FAILURE() << "accepted " << c.path;
    } catch (const RecordRefused& refused) {
      EXPECT_EQ(std::string(refused.what()), expected);
    }
  }
  EXPECT_EQ(fileText(folder / "target.txt"), "not to be touched\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt"));
}

TEST(RecordFile, SaysWhyABlockWasNotWritten) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  Record record(path.string(), fixedTime);
  std::filesystem::remove(path);
  EXPECT_EQ(record.append("volres", {}), "the record file has been removed");
}

// A write refused by the system (here the file size limit, as a full disk
// would refuse it), tried in a child process so that the limit stays there.
TEST(RecordFile, ReportsAFailedWrite) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  std::ofstream(path) << "full\n";
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{5, 5};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Record record(path.string(), fixedTime);
    const auto failure = record.append("volres", {{"height", "177.8 cm"}});
    ::_exit(failure == std::optional<std::string>("File too large") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(fileText(path), "full\n");
}

}  // namespace
}  // namespace lytes
