#pragma once
// The programs of the browser edition, found by name as the terminal finds
// them: by the exact name.
#include <optional>
#include <string_view>

#include "program.h"

namespace lytes {

/// The program named exactly `name`, or none.
std::optional<ProgramBody> findProgramBody(std::string_view name);

}  // namespace lytes
