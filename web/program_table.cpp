#include "program_table.h"

#include "package_programs.h"

namespace lytes {

std::optional<ProgramBody> findProgramBody(std::string_view name) {
  for (const Program* program : packagePrograms)
    if (program->info.name == name) return ProgramBody(program->run);
  return std::nullopt;
}

}  // namespace lytes
