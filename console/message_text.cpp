#include "message_text.h"

namespace lytes {

std::string shownInMessage(std::string_view text, std::size_t limit) {
  const bool cut = text.size() > limit;
  if (cut) text = text.substr(0, limit);
  std::string shown;
  for (char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte == 0x1b)
      shown += "\\e";
    else
      shown += byte >= 0x20 && byte <= 0x7e ? ch : '?';
  }
  return cut ? shown + "..." : shown;
}

}  // namespace lytes
