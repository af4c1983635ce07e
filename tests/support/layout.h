#pragma once
// What a program may show at one of its waits, for the random-key tests: the
// rows that may hold text and how far, so that a fragment of an earlier text
// beside a prompt, or a typed line that leaves its row, fails the test.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen.h"

namespace lytes::test {

/// Screen text files and typed lines keep to column 79; column 80 stays free.
inline constexpr int lastTextColumn = screenColumns - 1;

class Layout {
 public:
  /// `wait` names the prompt, for failure messages and for knowing which
  /// prompts a test reached.
  explicit Layout(std::string wait) : wait_(std::move(wait)) {}
  const std::string& wait() const { return wait_; }

  /// Rows `first` to `last` may hold text up to `lastColumn`.
  Layout& text(int first, int last, int lastColumn = lastTextColumn);
  /// The wait's own row: text up to the cursor and nothing right of it,
  /// never past column 79. For a prompt that waits beside its last
  /// character and for a line being typed.
  Layout& upToCursor(int row);

  /// Every cell outside the layout is blank (rows 1 to 24).
  ::testing::AssertionResult check(const Screen& screen) const;

 private:
  std::string wait_;
  std::array<int, screenRows + 1> lastColumn_{};  // by row; 0 keeps a row blank
  int cursorRow_ = 0;                             // 0 when the cursor may be anywhere
};

/// The layout of the screen at a wait, or none for a wait the test does not
/// know.
using LayoutOf = std::function<std::optional<Layout>(const Screen&)>;

/// Checks the screen at every wait of a run, in order: sound, at a wait that
/// `layoutOf` knows, and blank outside that wait's layout. `seen` is called
/// for each wait that passes, for the test's own tallies.
::testing::AssertionResult everyWaitInItsLayout(const std::vector<Screen>& waits, const LayoutOf& layoutOf,
                                                const std::function<void(const Screen&, const Layout&)>& seen);

}  // namespace lytes::test
