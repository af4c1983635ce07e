#pragma once
// Outside text (a file name, an argument, a folder from the environment)
// made safe to print in a one-line message on a terminal.
#include <cstddef>
#include <string>
#include <string_view>

namespace lytes {

/// The longest outside text a message echoes, in characters.
inline constexpr std::size_t longestEchoedText = 200;

/// `text` with Esc written as "\e" and every other control character or
/// byte outside ASCII as "?", so that nothing in it speaks to the terminal;
/// cut after `limit` bytes of the text, with "..." to show it.
std::string shownInMessage(std::string_view text, std::size_t limit = longestEchoedText);

}  // namespace lytes
