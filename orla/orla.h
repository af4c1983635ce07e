#pragma once
// orla: the package's menu, which starts the programs and shows the list of
// sources.
#include "console.h"

namespace lytes {

class Orla {
 public:
  static constexpr std::string_view programName = menuProgram;

  explicit Orla(Console& console) : console_(console) {}
  /// Shows the menu and reads keys until a program is chosen (which ends the
  /// menu) or the user quits (which returns).
  void run();

 private:
  void showMenu();
  /// The list of sources in pages: any key the next page, Esc or "M" back to
  /// the menu, and any key after the last page too.
  void showSources();
  Console& console_;
};

}  // namespace lytes
