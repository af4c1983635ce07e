#include "screen_checks.h"

#include <optional>

namespace lytes::checks {

namespace {
constexpr int lastTypedColumn = screenColumns - 1;
}  // namespace

std::string soundnessProblem(const Screen& screen) {
  for (int column = 1; column <= screenColumns; ++column)
    if (screen.at(screenRows, column) != ' ') return "row 25 was written";
  if (screen.inverseColours()) return "colours left inverse";
  if (screen.boldText()) return "marking left on";
  if (screen.cursorRow() < 1 || screen.cursorRow() > scrollBottomRow || screen.cursorColumn() < 1 ||
      screen.cursorColumn() > screenColumns)
    return "cursor at row " + std::to_string(screen.cursorRow()) + ", column " + std::to_string(screen.cursorColumn());
  return {};
}

std::string echoProblem(const Screen& before, Key key, const Screen& after) {
  const std::optional<char> typed = key.printable();
  if (!typed) return {};
  const int row = before.cursorRow();
  const int column = before.cursorColumn();
  // An echo within the typed columns is sound: only one past them needs the
  // whole screens compared.
  if (column <= lastTypedColumn || after.at(row, column) != *typed) return {};
  const std::string text(1, *typed);
  Screen echoed = before;
  echoed.print(text);
  if (!(echoed == after)) return {};  // more (or less) than the key printed at the cursor
  return "typed '" + text + "' echoed at row " + std::to_string(row) + ", column " + std::to_string(column);
}

}  // namespace lytes::checks
