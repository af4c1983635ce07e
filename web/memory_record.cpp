/*
 * Formats each concluded pass as a block and hands it straight on.
 */
#include "memory_record.h"

namespace lytes {

std::optional<std::string> MemoryRecord::append(std::string_view program, const RecordFacts& facts) {
  appended_(recordBlock(clock_(), program, facts));
  return std::nullopt;
}

void MemoryRecord::passInProgress(std::string_view program) {
  // A repeated name stops here, as does an initial "".
  if (program == inProgressProgram_) return;
  inProgressProgram_ = program;
  if (inProgress_) inProgress_(inProgressProgram_);
}

}  // namespace lytes
