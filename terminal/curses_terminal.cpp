#include "curses_terminal.h"

#include <curses.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "endings.h"
#include "escape_sequences.h"
#include "size_notice.h"
#include "terminal_restore.h"

namespace lytes {

namespace {
// The programs write rows 1 to 24; row 25 is shown when the terminal has it.
constexpr int neededRows = 24;
constexpr int neededColumns = 80;
constexpr int escapeDelayMs = 100;
constexpr int escapeKey = 0x1b;
// A read that fails this fast, this many times in a row, means that input is
// gone (end of file, hang-up): blocking reads never fail quickly otherwise.
constexpr std::chrono::milliseconds quickFailure{100};
constexpr int quickFailuresForEnd = 3;

SCREEN* cursesScreen = nullptr;

bool largeEnough() { return LINES >= neededRows && COLS >= neededColumns; }

std::string capability(const char* name) {
  const char* value = tigetstr(name);
  return value && value != reinterpret_cast<const char*>(-1) ? value : "";
}

// The next key within `milliseconds` (0: only one already there), or noKey.
int keyWithin(int milliseconds) {
  wtimeout(stdscr, milliseconds);
  const int key = wgetch(stdscr);
  wtimeout(stdscr, -1);
  return key == ERR ? noKey : key;
}

// A terminal type that ncurses does not know, or one that cannot place the
// cursor (such as "dumb"), would show garbage: it is refused before anything
// is sent to the terminal.
void refuseUnusableTerminalType() {
  const char* term = std::getenv("TERM");
  const std::string type = term ? term : "";
  if (type.empty()) throw std::runtime_error("the terminal type is not set (TERM is empty)");
  int status = 0;
  if (setupterm(type.c_str(), STDOUT_FILENO, &status) != OK)
    throw std::runtime_error("the terminal type '" + type + "' is not known");
  const bool placesCursor = !capability("cup").empty();
  del_curterm(cur_term);
  if (!placesCursor) throw std::runtime_error("the terminal type '" + type + "' cannot place the cursor");
}

Key keyOf(int key) {
  switch (key) {
    case '\n':
    case '\r':
    case KEY_ENTER:
      return keys::enter;
    case KEY_BACKSPACE:
    case 127:
    case 8:
      return keys::backspace;
    case KEY_LEFT:
      return keys::leftArrow;
    case KEY_RIGHT:
      return keys::rightArrow;
    case KEY_UP:
      return keys::upArrow;
    case KEY_DOWN:
      return keys::downArrow;
    default:
      if (key >= 0 && key < 256) return Key(static_cast<char>(key));
      return keys::otherKey;
  }
}
}  // namespace

CursesTerminal::CursesTerminal() {
  // The size comes from the terminal itself, never from LINES and COLUMNS
  // inherited from the program that started this one. (Dropping them keeps
  // resizes working: ncurses 6.4 stops following them under use_env(FALSE).)
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  refuseUnusableTerminalType();
  terminal_restore::saveSettings();
  cursesScreen = newterm(nullptr, stdout, stdin);
  if (!cursesScreen) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal type ") + (term ? term : "(TERM not set)"));
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  // Mouse reports (never asked for, but sent by a terminal that another
  // program left in mouse mode) come through as escape sequences, dropped whole.
  keyok(KEY_MOUSE, FALSE);
  scrollok(stdscr, FALSE);
  if (!std::getenv("ESCDELAY")) set_escdelay(escapeDelayMs);
  terminal_restore::prepareResetString(
      (capability("sgr0") + capability("cnorm") + capability("rmkx") + capability("rmcup")).c_str());
}

CursesTerminal::~CursesTerminal() {
  if (!isendwin()) endwin();
  delscreen(cursesScreen);
  cursesScreen = nullptr;
}

void CursesTerminal::showSizeNotice() {
  erase();
  const auto notice = sizeNoticeLines(COLS, LINES, neededColumns, neededRows);
  for (int row = 0; row < LINES && row < static_cast<int>(notice.size()); ++row)
    mvaddnstr(row, 0, notice[static_cast<std::size_t>(row)].c_str(), COLS);
  refresh();
}

void CursesTerminal::present(const Screen& screen) {
  if (!largeEnough()) {
    showSizeNotice();
    return;
  }
  const int rows = LINES < screenRows ? LINES : screenRows;
  for (int row = 1; row <= rows; ++row) drawRow(screen, row);
  drawBottomRow(screen);
  const int cursorRow = screen.cursorRow() <= rows ? screen.cursorRow() : rows;
  move(cursorRow - 1, screen.cursorColumn() - 1);
  for (; bellsSounded_ < screen.bells(); ++bellsSounded_) beep();
  refresh();
}

Key CursesTerminal::waitKey(const Screen& screen) {
  int quickFailures = 0;
  for (;;) {
    present(screen);
    const auto started = std::chrono::steady_clock::now();
    const int key = wgetch(stdscr);
    if (key == ERR) {
      const bool quick = std::chrono::steady_clock::now() - started < quickFailure;
      quickFailures = quick ? quickFailures + 1 : 0;
      if (quickFailures >= quickFailuresForEnd) throw InputEnded{};
      continue;
    }
    quickFailures = 0;
    if (key == KEY_RESIZE) continue;
    // A key that comes while the notice shows is dropped, with the bell,
    // so that a value typed across a resize is not silently cut short.
    if (!largeEnough()) {
      beep();
      continue;
    }
    if (key == escapeKey) {
      // The terminal library has already waited the escape delay for what
      // follows an Esc, so the first key after it is taken only if it is
      // there; each later byte of the sequence must come within one escape
      // delay of the one before. A long control string coming slowly (a
      // clipboard report through tmux) is read to its end while its bytes
      // keep coming; a pause ends it, and keys typed after that are keys.
      const AfterEscape after = readAfterEscape([](bool first) { return keyWithin(first ? 0 : get_escdelay()); });
      if (after.following != noKey) ungetch(after.following);
      if (!after.escape) continue;
    }
    notice_.clear();  // the next presentation puts the bottom row back
    return keyOf(key);
  }
}

void CursesTerminal::showNotice(const std::string& notice) {
  showQuestion(notice);
  beep();
}

void CursesTerminal::showQuestion(const std::string& question) { notice_ = question.empty() ? " " : question; }

void CursesTerminal::drawBottomRow(const Screen& screen) {
  if (!largeEnough()) return;
  const int bottom = LINES;
  if (!notice_.empty()) {
    std::string line = notice_.substr(0, COLS);
    line.resize(COLS, ' ');
    attrset(A_REVERSE);
    // The bottom-right cell reports ERR although it is drawn; that is expected.
    mvaddnstr(bottom - 1, 0, line.c_str(), COLS);
    attrset(A_NORMAL);
    return;
  }
  // Blank first: the notice may be wider than the model's 80 columns.
  move(bottom - 1, 0);
  clrtoeol();
  if (bottom <= screenRows) drawRow(screen, bottom);
}

void CursesTerminal::drawRow(const Screen& screen, int row) {
  // Marked cells are bold where the terminal has bold; elsewhere they are
  // drawn as any other.
  const chtype bold = termattrs() & A_BOLD;
  for (int column = 1; column <= screenColumns; ++column) {
    chtype attribute = screen.inverse(row, column) ? A_REVERSE : A_NORMAL;
    if (screen.bold(row, column)) attribute |= bold;
    // The bottom-right cell reports ERR although it is drawn; that is expected.
    mvaddch(row - 1, column - 1, static_cast<unsigned char>(screen.at(row, column)) | attribute);
  }
}

bool CursesTerminal::keyComesWithin(std::chrono::milliseconds length) {
  const int key = keyWithin(static_cast<int>(length.count()));
  if (key == noKey) return false;
  ungetch(key);
  return true;
}

void CursesTerminal::discardTypedAhead() {
  // The terminal's queue, then what the terminal library holds already.
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  flushinp();
}

void CursesTerminal::pause(const Screen& screen, std::chrono::milliseconds length) {
  present(screen);
  // Keys typed during the pause are dropped as they come: the user retypes
  // at a prompt that is ready, and a long paste cannot fill the input queue
  // and hold back an interrupt key behind it. The wait sleeps in poll.
  const auto end = std::chrono::steady_clock::now() + length;
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    struct pollfd input {STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, static_cast<int>(left.count())) <= 0) continue;  // the time is up, or a signal
    if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) break;  // input gone: the next key read ends the run
    ::tcflush(STDIN_FILENO, TCIFLUSH);
  }
  flushinp();
}

}  // namespace lytes
