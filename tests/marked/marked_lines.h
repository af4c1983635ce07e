#pragma once
// The marked lines (orders and alarms) as a table: for each case the keys
// from the menu to a screen, the rows there that must be marked and the rows
// that must not. The in-process test checks them on the screen model, the
// real-terminal test through tmux and the page test in Chromium, from the
// same table.
#include <optional>
#include <string>
#include <vector>

#include "screen.h"
#include "scripted_run.h"

namespace lytes::test {

struct MarkedLinesCase {
  const char* name;
  Script keys;                      // from the menu's first screen
  std::vector<std::string> marked;  // rows, by how they begin, that must be marked
  std::vector<std::string> plain;   // rows that must not be
};

const std::vector<MarkedLinesCase>& markedLinesCases();

/// The screen a case ends on: the one shown at the wait after its last key,
/// with the programs run from the menu through their hand-overs.
Screen screenOfCase(const MarkedLinesCase& markedCase);

/// The row (1-24) that begins with `text`, when exactly one does.
std::optional<int> rowBeginning(const Screen& screen, const std::string& text);

/// A row is marked when every character shown on it is marked, and plain
/// when none of its cells is; a row of blanks is neither.
bool rowIsMarked(const Screen& screen, int row);
bool rowIsPlain(const Screen& screen, int row);

}  // namespace lytes::test
