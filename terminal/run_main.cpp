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

#include "console.h"
#include "curses_terminal.h"
#include "message_text.h"
#include "programs.h"
#include "record.h"
#include "record_file.h"
#include "run_ending.h"
#include "screen.h"
#include "terminal_restore.h"
#include "units.h"

namespace lytes {

namespace {
// Where the program is; without /proc, found from argv[0] as the shell found
// it, or in the configured install prefix; empty when neither says.
std::filesystem::path ownExecutable(const char* argv0, std::string_view name) {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path;
  const char* searchPath = std::getenv("PATH");
  return programFromArgument(argv0 ? argv0 : "", searchPath ? searchPath : "",
                             std::filesystem::path(LYTES_INSTALL_PREFIX) / "bin" / std::string(name));
}

// One line on standard error; nothing in it reaches the terminal as a control.
void report(std::string_view program, const std::string& message) {
  const std::string line = shownInMessage(program) + ": " + shownInMessage(message, std::string::npos);
  std::fprintf(stderr, "%s\n", line.c_str());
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
// The record goes on in the environment, where the process list does not
// show it (a record's name may be a patient's).
int startInPlace(const std::string& self, const std::string& name, const std::filesystem::path& ownFolder,
                 const std::string& recordFile) {
  const char* searchPath = std::getenv("PATH");
  const auto path = findProgram(name, searchPath ? searchPath : "", ownFolder);
  if (path.empty()) {
    report(self, noSuchProgram(name));
    return 127;
  }
  if (!recordFile.empty()) ::setenv(recordVariable, recordFile.c_str(), 1);
  std::fflush(stdout);
  std::fflush(stderr);
  terminal_restore::resetSignalsForExec();
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) makeBlocking(fd);
  const std::string programName = path.filename().string();
  char* const arguments[] = {const_cast<char*>(programName.c_str()), nullptr};
  ::execv(path.c_str(), arguments);
  report(self, "cannot start " + name + " (" + path.string() + "): " + std::strerror(errno));
  return 127;
}

// --help and --version: their text, and a failure to write it said.
int printCommandLineOutput(std::string_view self, const CommandLineOutcome& outcome) {
  std::fputs(outcome.standardError.c_str(), stderr);
  if (std::fputs(outcome.standardOutput.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    report(self, std::string("cannot write to standard output: ") + std::strerror(errno));
    return 1;
  }
  return 0;
}
}  // namespace

int runMain(int argc, char** argv, const Program& program) {
  const ProgramInfo& info = program.info;
  forbidCoreFiles();
  const auto commandLine = readCommandLine(info, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  if (printCommandLineOutput(info.name, commandLine) != 0) return 1;
  if (commandLine.exitStatus) return *commandLine.exitStatus;
  const auto executable = ownExecutable(argc > 0 ? argv[0] : nullptr, info.name);
  if (executable.empty()) {
    report(info.name, "cannot find the program's own folder: /proc/self/exe cannot be read and '" +
                          std::string(info.name) + "' is not on PATH");
    return 1;
  }
  const std::string self = executable.filename().string();

  // The record is chosen and opened before the terminal is touched; a
  // record that cannot be kept is a usage error.
  const std::string recordFile = chooseRecord(commandLine.recordFile, std::getenv(recordVariable));
  std::optional<RecordFile> record;
  try {
    if (!recordFile.empty()) record.emplace(recordFile);
  } catch (const RecordRefused& refused) {
    report(self, refused.what());
    return 2;
  }
  // A start refused from here on leaves no record file that it made.
  const auto refuseStart = [&](const std::string& message) {
    if (record) record->removeIfUnused();
    report(self, message);
    return 1;
  };

  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    return refuseStart("needs a terminal: standard input and output must be a terminal");
  const char* localScreens = std::getenv("LYTES_SCREENS");
  if (const auto problem = localScreensProblem(localScreens)) return refuseStart(*problem);
  const ScreenFileFolders folders = screenFileFolders(localScreens, executable);
  const char* unitsSetting = std::getenv(unitsVariable);
  if (const auto problem = unitsProblem(unitsSetting)) return refuseStart(*problem);

  terminal_restore::setFirstOnSignal(RecordFile::writePreparedBlock);
  terminal_restore::installSignalHandlers();
  RunEnding ending;
  try {
    CursesTerminal terminal;
    Screen screen;
    Console console(screen, terminal, folders);
    if (record) console.useRecord(*record);
    console.setStartingUnits(unitsChosen(unitsSetting));
    ending = runToEnd(program.run, console);
  } catch (const std::exception& unusable) {  // the terminal cannot be used
    ending.failure = unusable.what();
  }
  // The terminal is restored here: the CursesTerminal above has ended.
  if (!ending.failure.empty()) {
    // A hang-up that no signal told (SIGHUP ignored, as under nohup) ends
    // the input instead: a pass that has shown its conclusion is still kept.
    RecordFile::writePreparedBlock();
    return refuseStart(ending.failure);
  }
  if (ending.next) return startInPlace(self, *ending.next, executable.parent_path(), recordFile);
  return 0;
}

}  // namespace lytes
