#include "run_main.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "curses_terminal.h"
#include "endings.h"
#include "programs.h"
#include "record.h"
#include "screen.h"
#include "terminal_restore.h"

namespace lytes {

namespace {
std::filesystem::path ownExecutable(const char* argv0) {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path;
  return std::filesystem::absolute(argv0 ? argv0 : "", error);
}

void report(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), message.c_str());
}

// A core file would hold the clinical values typed; none is ever written.
void forbidCoreFiles() {
  const struct rlimit none {0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
}

void makeBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// Starts the named program in place of this one; returns only on failure.
int startInPlace(const std::string& self, const std::string& name, const std::filesystem::path& ownFolder,
                 const std::vector<std::string>& passedOn) {
  const char* searchPath = std::getenv("PATH");
  const auto path = findProgram(name, searchPath ? searchPath : "", ownFolder);
  if (path.empty()) {
    report(self, "cannot start " + name + ": no such program");
    return 127;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  terminal_restore::resetSignalsForExec();
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) makeBlocking(fd);
  const std::string programName = path.filename().string();
  std::vector<char*> arguments{const_cast<char*>(programName.c_str())};
  for (const std::string& argument : passedOn) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  ::execv(path.c_str(), arguments.data());
  report(self, "cannot start " + name + " (" + path.string() + "): " + std::strerror(errno));
  return 127;
}
}  // namespace

int runMain(int argc, char** argv, const ProgramInfo& info, const ProgramBody& program) {
  forbidCoreFiles();
  const auto commandLine = readCommandLine(info, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  std::fputs(commandLine.standardOutput.c_str(), stdout);
  std::fputs(commandLine.standardError.c_str(), stderr);
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  const auto executable = ownExecutable(argc > 0 ? argv[0] : nullptr);
  const std::string self = executable.filename().string();
  // The record is chosen and opened before anything else touches the
  // terminal; a record that cannot be kept is a usage error.
  const std::string recordFile = chooseRecord(commandLine.recordFile, std::getenv("LYTES_RECORD"));
  std::optional<Record> record;
  try {
    if (!recordFile.empty()) record.emplace(recordFile);
  } catch (const RecordRefused& refused) {
    report(self, refused.what());
    return 2;
  }

  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    report(self, "needs a terminal: standard input and output must be a terminal");
    return 1;
  }
  const ScreenFileFolders folders = screenFileFolders(std::getenv("LYTES_SCREENS"), executable);

  terminal_restore::installSignalHandlers();
  std::optional<StartProgram> next;
  std::string failure;
  try {
    CursesTerminal terminal;
    Screen screen;
    Console console(screen, terminal, folders);
    if (record) console.useRecord(*record);
    try {
      program(console);
    } catch (const StartProgram& start) {
      next = start;
    }
  } catch (const FatalError& fatal) {
    failure = fatal.message;
  } catch (const InputEnded&) {
    failure = "the keyboard input has ended";
  } catch (const std::exception& unexpected) {
    failure = unexpected.what();
  }
  // The terminal is restored here: the CursesTerminal above has ended.
  if (!failure.empty()) {
    report(self, failure);
    return 1;
  }
  if (next) return startInPlace(self, next->name, executable.parent_path(), recordArguments(recordFile));
  return 0;
}

}  // namespace lytes
