// The path of an ending signal: the record's prepared block is written whole
// even when a second signal comes while it is being written.
#include "terminal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "record_file.h"
#include "temporary_folder.h"
#include "version.h"

namespace lytes::test {
namespace {

// Whether `pid` holds SIGTERM back, as /proc/PID/status shows its signal
// mask: so it is while a signal's handler runs.
bool holdsBackTerm(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("SigBlk:")) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

// A hang-up's handler writing the block waits here for the record's lock,
// which the test holds (and frees within the handler's wait); a TERM then
// must wait its turn, not end the program with the block unwritten.
TEST(TerminalRestore, ASecondSignalWaitsUntilThePreparedBlockIsWritten) {
  TemporaryFolder folder;
  const auto path = folder / "record.txt";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    RecordFile record(path.string(), [] { return std::string("2026-12-22T09:14:05+01:00"); });
    record.prepare("hypok", {{"diagnosis", "extrarenal potassium loss"}});
    terminal_restore::setFirstOnSignal(RecordFile::writePreparedBlock);
    terminal_restore::installSignalHandlers();
    [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
    for (;;) ::pause();
  }
  ASSERT_GT(child, 0);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);

  const int held = ::open(path.c_str(), O_WRONLY);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(held, F_SETLK, &lock), 0);
  ::kill(child, SIGHUP);
  for (int i = 0; i < 200 && !holdsBackTerm(child); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(holdsBackTerm(child)) << "the hang-up's handler never ran";
  ::kill(child, SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  lock.l_type = F_UNLCK;
  ::fcntl(held, F_SETLK, &lock);
  ::close(held);

  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status)) << "status " << status;
  EXPECT_EQ(fileText(path), "2026-12-22T09:14:05+01:00 hypok\nlytes version: " + std::string(packageVersion()) +
                                "\ndiagnosis: extrarenal potassium loss\ndecision support: not a prescription\n\n");
}

}  // namespace
}  // namespace lytes::test
