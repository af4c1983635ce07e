#include "layout.h"

#include <algorithm>

#include "scripted_run.h"

namespace lytes::test {

Layout& Layout::text(int first, int last, int lastColumn) {
  for (int row = first; row <= last; ++row) lastColumn_.at(row) = std::max(lastColumn_.at(row), lastColumn);
  return *this;
}

Layout& Layout::upToCursor(int row) {
  cursorRow_ = row;
  return *this;
}

::testing::AssertionResult Layout::check(const Screen& screen) const {
  std::array<int, screenRows + 1> lastColumn = lastColumn_;
  if (cursorRow_ != 0) {
    if (screen.cursorRow() != cursorRow_)
      return ::testing::AssertionFailure() << "at the " << wait_ << " wait the cursor left row " << cursorRow_ << " for row "
                                           << screen.cursorRow() << ":\n" << screen.dump();
    lastColumn[cursorRow_] = std::min(screen.cursorColumn() - 1, lastTextColumn);
  }
  for (int row = 1; row <= scrollBottomRow; ++row)
    for (int column = lastColumn[row] + 1; column <= screenColumns; ++column)
      if (screen.at(row, column) != ' ')
        return ::testing::AssertionFailure() << "at the " << wait_ << " wait row " << row << " holds '" << screen.at(row, column)
                                             << "' at column " << column << ", outside the layout:\n"
                                             << screen.dump();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult everyWaitInItsLayout(const std::vector<Screen>& waits, const LayoutOf& layoutOf,
                                                const std::function<void(const Screen&, const Layout&)>& seen) {
  for (std::size_t k = 0; k < waits.size(); ++k) {
    const Screen& screen = waits[k];
    if (auto sound = screenIsSound(screen); !sound) return sound << " (key " << k << ")";
    const std::optional<Layout> layout = layoutOf(screen);
    if (!layout) return ::testing::AssertionFailure() << "key " << k << ", a wait the test does not know:\n" << screen.dump();
    if (auto inLayout = layout->check(screen); !inLayout) return inLayout << " (key " << k << ")";
    seen(screen, *layout);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace lytes::test
