#include "memory_record.h"

namespace lytes {

std::optional<std::string> MemoryRecord::append(std::string_view program, const RecordFacts& facts) {
  text_ += recordBlock(clock_(), program, facts);
  if (changed_) changed_(text_);
  return std::nullopt;
}

}  // namespace lytes
