#pragma once
// orla: the package's menu, which starts the programs and shows the list of
// sources.
#include <span>

#include "console.h"
#include "menu_programs.h"

namespace lytes {

class Orla {
 public:
  static constexpr std::string_view programName = menuProgram;

  /// The most programs the menu offers: keys 1 to 8, and a row each above
  /// its review row.
  static constexpr std::size_t maxEntries = 8;

  /// The menu of the package's programs, or (for a test) of others, at most
  /// maxEntries of them.
  explicit Orla(Console& console, std::span<const MenuEntry> entries = menuEntries)
      : console_(console), entries_(entries) {}
  /// Shows the menu and reads keys until a program is chosen (which ends the
  /// menu) or the user quits (which returns).
  void run();

 private:
  void showMenu();
  /// The list of sources in pages: any key the next page, Esc or "M" back to
  /// the menu, and any key after the last page too.
  void showSources();
  Console& console_;
  std::span<const MenuEntry> entries_;
};

static_assert(menuEntries.size() <= Orla::maxEntries);

}  // namespace lytes
