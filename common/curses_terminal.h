#pragma once
// The real terminal, on ncurses. It presents the screen model before every
// wait for a key (ncurses sends only what changed) and turns the keys it reads
// into key texts. Its destructor gives the terminal back as it was.
#include <chrono>
#include <string>

#include "terminal.h"

namespace lytes {

class CursesTerminal : public Terminal {
 public:
  /// Starts curses on standard input and output; throws std::runtime_error
  /// when the terminal cannot be used.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  std::string waitKey(const Screen& screen) override;
  void pause(const Screen& screen, std::chrono::milliseconds length) override;

 private:
  void present(const Screen& screen);
  void showSizeNotice();

  int bellsSounded_ = 0;
};

}  // namespace lytes
