// Screen file bytes to screen rows: whatever the bytes, and however the
// reads cut them into blocks, the rows are the same and safe to show.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "screen.h"
#include "screen_text.h"

namespace {

[[noreturn]] void broken(const char* problem, const std::string& line) {
  std::fprintf(stderr, "invariant broken: %s: \"%s\"\n", problem, line.c_str());
  std::abort();
}

void checkShowable(const std::string& line) {
  if (line.size() > static_cast<std::size_t>(lytes::screenColumns)) broken("longer than a row", line);
  for (char ch : line)
    if (ch < 0x20 || ch > 0x7e) broken("not printable", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the block size of the second reading.
  const std::size_t blockSize = data[0] % 64 + 1;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  lytes::ScreenTextReader whole;
  whole.add(text);
  whole.finish();
  lytes::ScreenTextReader blocks;
  for (std::size_t at = 0; at < text.size() && blocks.wantsMore(); at += blockSize)
    blocks.add(text.substr(at, blockSize));
  blocks.finish();

  if (whole.complete() != blocks.complete()) broken("block size changed the line count", std::string(text.substr(0, 80)));
  const lytes::ScreenLines lines = whole.lines();
  if (lines != blocks.lines()) broken("block size changed the lines", std::string(text.substr(0, 80)));
  for (const auto& line : lines) checkShowable(line);
  checkShowable(lytes::displayableLine(text));
  return 0;
}
