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
  const std::string text(1, *typed);
  const int row = before.cursorRow();
  const int column = before.cursorColumn();
  if (after.at(row, column) != *typed) return {};
  Screen echoed = before;
  echoed.print(text);
  if (!(echoed == after)) return {};  // more (or less) than the key printed at the cursor
  if (column > lastTypedColumn)
    return "typed '" + text + "' echoed at row " + std::to_string(row) + ", column " + std::to_string(column);
  return {};
}

}  // namespace lytes::checks
