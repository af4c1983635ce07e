#pragma once
// The real terminal, on ncurses. It presents the screen model before every
// wait for a key (ncurses sends only what changed) and turns the keys it reads
// into Keys. Its destructor gives the terminal back as it was.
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

  Key waitKey(const Screen& screen) override;
  void pause(const Screen& screen, std::chrono::milliseconds length) override;
  void showNotice(const std::string& notice) override;
  void showQuestion(const std::string& question) override;
  void discardTypedAhead() override;
  bool keyComesWithin(std::chrono::milliseconds length) override;

 private:
  void present(const Screen& screen);
  void showSizeNotice();
  /// The notice or question over the bottom row, or the row as the model has it.
  void drawBottomRow(const Screen& screen);
  /// A row of the model, cell by cell, at the same row of the terminal:
  /// inverse cells in reverse video, marked cells bold.
  void drawRow(const Screen& screen, int row);

  int bellsSounded_ = 0;
  std::string notice_;  // shown until the next key
};

}  // namespace lytes
