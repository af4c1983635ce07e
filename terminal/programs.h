#pragma once
// Finding a program by name, as runProgram does before it starts one.
#include <filesystem>
#include <string_view>

namespace lytes {

/// The executable named exactly `name` (letter case too): in `ownFolder` first,
/// so that a program hands over within its own installation, then in each
/// absolute folder of `searchPath` (a PATH value) in order. An empty or
/// relative entry of the search path, which would be the current folder, is
/// skipped. Returns an empty path when none is found.
std::filesystem::path findProgram(std::string_view name, std::string_view searchPath,
                                  const std::filesystem::path& ownFolder);

/// Where the running program is when the system cannot say (no /proc):
/// `argv0` when it holds a "/" (as the shell ran it), else the first
/// executable named exactly `argv0` in an absolute folder of `searchPath`,
/// else `installed` when that is an executable. A bare name is never looked
/// for in the current folder. Empty when none of these is found.
std::filesystem::path programFromArgument(std::string_view argv0, std::string_view searchPath,
                                          const std::filesystem::path& installed);

}  // namespace lytes
