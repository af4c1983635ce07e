#pragma once
// The notice shown while the terminal is smaller than the programs need.
#include <string>
#include <vector>

namespace lytes {

/// The notice for a terminal of `terminalColumns` x `terminalRows`, broken at blanks into
/// lines of at most `terminalColumns` characters, one per row from the top. When
/// the full text needs more rows than there are, a shorter one is used.
std::vector<std::string> sizeNoticeLines(int terminalColumns, int terminalRows, int neededColumns, int neededRows);

}  // namespace lytes
