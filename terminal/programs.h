#pragma once
// Finding a program by name, as runProgram does before it starts one.
#include <filesystem>
#include <string_view>

namespace lytes {

/// The executable named `name` without regard to case: in each folder of
/// `searchPath` (a PATH value) in order, then in `ownFolder`. Empty entries of
/// the search path are skipped. Returns an empty path when none is found.
std::filesystem::path findProgram(std::string_view name, std::string_view searchPath,
                                  const std::filesystem::path& ownFolder);

}  // namespace lytes
