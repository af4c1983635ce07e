#pragma once
// How a program run ends, as the code that runs programs reads it: the real
// terminal's runMain and the browser page's chain of programs alike.
#include <optional>
#include <string>
#include <string_view>

#include "program.h"

namespace lytes {

struct RunEnding {
  /// The program to start in this one's place, when it handed over.
  std::optional<std::string> next;
  /// Why the program could not go on (as reported after its name); empty
  /// when it ended by itself or handed over.
  std::string failure;
};

/// Runs `program` on `console` until it ends.
RunEnding runToEnd(const ProgramBody& program, Console& console);

/// The failure of a hand-over to a program that cannot be found.
std::string noSuchProgram(std::string_view name);

}  // namespace lytes
