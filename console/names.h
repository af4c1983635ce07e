#pragma once
// Names matched without regard to ASCII letter case: how screen text files
// are found by name. Programs are not: each is started by its exact name.
#include <filesystem>
#include <string_view>

namespace lytes {

/// True when two names are the same without regard to ASCII letter case.
bool sameNoCase(std::string_view a, std::string_view b);

/// The first regular file of `folder` named `name` without regard to case,
/// or empty: the exact name first, then each entry of the folder.
std::filesystem::path findNoCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace lytes
