#include "terminal_restore.h"

#include <poll.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace lytes::terminal_restore {

namespace {
// Every signal whose default action ends the process (besides KILL and STOP,
// which cannot be caught); the real-time signals are added at run time.
constexpr int endingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,
    SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGPOLL, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Signals that curses catches for itself (suspend, resize).
constexpr int cursesSignals[] = {SIGTSTP, SIGWINCH, SIGCONT, SIGTTIN, SIGTTOU};
constexpr int cursesSignalCount = sizeof cursesSignals / sizeof cursesSignals[0];

struct termios savedSettings;
bool settingsSaved = false;
char resetString[256];
std::size_t resetLength = 0;
struct sigaction originalActions[NSIG];
bool caught[NSIG];
struct sigaction originalCursesActions[cursesSignalCount];
bool handlersInstalled = false;
void (*firstOnSignal)() = nullptr;
volatile sig_atomic_t restoring = 0;
// The reset string waits at most this long for the terminal to take it.
constexpr int resetWriteMs = 500;

extern "C" void restoreAndEnd(int signal) {
  if (!restoring) {
    restoring = 1;
    if (firstOnSignal) firstOnSignal();
    // Output stopped with Ctrl-S would hold the reset back until Ctrl-Q.
    // Linux restarts with TCOON only output that TCOOFF stopped, so it is
    // stopped that way first (a no-op on output already stopped).
    ::tcflow(STDOUT_FILENO, TCOOFF);
    ::tcflow(STDOUT_FILENO, TCOON);
    // At once, not after the output drains: a terminal that takes nothing
    // must not keep the program from ending.
    if (settingsSaved) ::tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    struct pollfd output {STDOUT_FILENO, POLLOUT, 0};
    if (resetLength > 0 && ::poll(&output, 1, resetWriteMs) == 1 && (output.revents & POLLOUT)) {
      [[maybe_unused]] ssize_t written = ::write(STDOUT_FILENO, resetString, resetLength);
    }
  }
  // SA_RESETHAND has put the default action back: the signal, raised again,
  // ends the program once this handler returns.
  ::raise(signal);
}
}  // namespace

void setFirstOnSignal(void (*action)()) { firstOnSignal = action; }

void saveSettings() { settingsSaved = ::tcgetattr(STDIN_FILENO, &savedSettings) == 0; }

void prepareResetString(const char* reset) {
  resetLength = std::min(std::strlen(reset), sizeof resetString);
  std::memcpy(resetString, reset, resetLength);
}

namespace {
void catchSignal(int signal, const struct sigaction& action) {
  if (signal <= 0 || signal >= NSIG || caught[signal]) return;
  if (sigaction(signal, nullptr, &originalActions[signal]) != 0) return;
  if (originalActions[signal].sa_handler == SIG_IGN) return;
  caught[signal] = sigaction(signal, &action, nullptr) == 0;
}
}  // namespace

void installSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = restoreAndEnd;
  action.sa_flags = SA_RESETHAND;
  // Every other signal waits while the handler runs: a second one (a TERM
  // after a hang-up) must not end the program half way through the block.
  sigfillset(&action.sa_mask);
  for (int i = 0; i < cursesSignalCount; ++i) sigaction(cursesSignals[i], nullptr, &originalCursesActions[i]);
  for (int signal : endingSignals) catchSignal(signal, action);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) catchSignal(signal, action);
  // Past the file size limit a write fails with EFBIG, which the record
  // reports, rather than ending the program with its values unsaved.
  // (Its action at start is put back for the next program like the others.)
  if (caught[SIGXFSZ]) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
  }
  handlersInstalled = true;
}

void resetSignalsForExec() {
  if (handlersInstalled) {
    for (int signal = 1; signal < NSIG; ++signal)
      if (caught[signal]) sigaction(signal, &originalActions[signal], nullptr);
    for (int i = 0; i < cursesSignalCount; ++i)
      sigaction(cursesSignals[i], &originalCursesActions[i], nullptr);
  }
  sigset_t empty;
  sigemptyset(&empty);
  sigprocmask(SIG_SETMASK, &empty, nullptr);
}

}  // namespace lytes::terminal_restore
