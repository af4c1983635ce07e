#pragma once
// The package's list of sources (the SOURCES file, built into the programs):
// the full citation of every source a screen or a program names, and the
// month of the last clinical review, which its first line carries.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lytes {

/// The SOURCES file as the build found it.
std::string_view sourcesText();

/// The month of the last clinical review, "YYYY-MM".
std::string_view contentReviewed();

/// The list as a reader sees it: one line each, the comment marks of its
/// head taken off.
std::vector<std::string> sourcesLines();

/// Lines in pages of at most `rows` lines. A page ends between entries (at
/// an empty line, which is then left out) unless one entry alone is longer
/// than a page.
std::vector<std::vector<std::string>> pagesOf(const std::vector<std::string>& lines, std::size_t rows);

}  // namespace lytes
