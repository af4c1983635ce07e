#pragma once
// A paragraph broken at blanks into lines of a width.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lytes {

/// The words of `text` (split at blanks) filled into lines of at most
/// `width` characters, one blank between words. A word longer than the
/// width stands alone on its line, whole.
std::vector<std::string> wrappedLines(std::string_view text, std::size_t width);

}  // namespace lytes
