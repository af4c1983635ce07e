#pragma once
// orla: the package's menu, which starts its programs.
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
  Console& console_;
};

}  // namespace lytes
