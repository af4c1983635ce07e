#include "memory_record.h"

namespace lytes {

std::optional<std::string> MemoryRecord::append(std::string_view program, const RecordFacts& facts) {
  appended_(recordBlock(clock_(), program, facts));
  return std::nullopt;
}

}  // namespace lytes
