// Record blocks from arbitrary texts: the input, cut at NUL bytes, is the
// time, the program and then names and values in turn; the block must keep
// its shape (record_checks.h) whatever they hold.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <string_view>
#include <vector>

#include "record_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  for (;;) {
    const auto end = input.find('\0');
    parts.push_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  parts.resize(std::max<std::size_t>(parts.size(), 2));
  lytes::RecordFacts facts;
  for (std::size_t part = 2; part + 1 < parts.size(); part += 2)
    facts.push_back({std::string(parts[part]), std::string(parts[part + 1])});
  if (parts.size() % 2 == 1) facts.push_back({std::string(parts.back()), ""});  // a name without a value
  const std::string block = lytes::recordBlock(parts[0], parts[1], facts);
  if (const std::string problem = lytes::fuzzing::blockProblem(block, facts.size()); !problem.empty()) {
    std::fprintf(stderr, "invariant broken: %s\n%s", problem.c_str(), block.c_str());
    std::abort();
  }
  return 0;
}
