#pragma once
// The programs of the browser edition, found by name as the terminal finds
// them: without regard to letter case.
#include <optional>
#include <string_view>

#include "program.h"

namespace lytes {

/// The program named `name` (any letter case), or none.
std::optional<ProgramBody> findProgramBody(std::string_view name);

}  // namespace lytes
