#include "terminal_restore.h"

#include <csignal>
#include <algorithm>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace lytes::terminal_restore {

namespace {
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int signalCount = sizeof endingSignals / sizeof endingSignals[0];
// Signals that curses catches for itself (suspend, resize).
constexpr int cursesSignals[] = {SIGTSTP, SIGWINCH, SIGCONT, SIGTTIN, SIGTTOU};
constexpr int cursesSignalCount = sizeof cursesSignals / sizeof cursesSignals[0];

struct termios savedSettings;
bool settingsSaved = false;
char resetString[256];
std::size_t resetLength = 0;
struct sigaction originalActions[signalCount];
struct sigaction originalCursesActions[cursesSignalCount];
bool handlersInstalled = false;
volatile sig_atomic_t restoring = 0;

extern "C" void restoreAndEnd(int signal) {
  if (!restoring) {
    restoring = 1;
    if (resetLength > 0) {
      [[maybe_unused]] ssize_t written = ::write(STDOUT_FILENO, resetString, resetLength);
    }
    if (settingsSaved) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &savedSettings);
  }
  // SA_RESETHAND has put the default action back: the signal, raised again,
  // ends the program once this handler returns.
  ::raise(signal);
}
}  // namespace

void saveSettings() { settingsSaved = ::tcgetattr(STDIN_FILENO, &savedSettings) == 0; }

void prepareResetString(const char* reset) {
  resetLength = std::min(std::strlen(reset), sizeof resetString);
  std::memcpy(resetString, reset, resetLength);
}

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = restoreAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < cursesSignalCount; ++i) sigaction(cursesSignals[i], nullptr, &originalCursesActions[i]);
  for (int i = 0; i < signalCount; ++i) {
    sigaction(endingSignals[i], nullptr, &originalActions[i]);
    if (originalActions[i].sa_handler == SIG_IGN) continue;
    sigaction(endingSignals[i], &action, nullptr);
  }
  handlersInstalled = true;
}

void resetSignalsForExec() {
  if (handlersInstalled) {
    for (int i = 0; i < signalCount; ++i) sigaction(endingSignals[i], &originalActions[i], nullptr);
    for (int i = 0; i < cursesSignalCount; ++i)
      sigaction(cursesSignals[i], &originalCursesActions[i], nullptr);
  }
  sigset_t empty;
  sigemptyset(&empty);
  sigprocmask(SIG_SETMASK, &empty, nullptr);
}

}  // namespace lytes::terminal_restore
