#pragma once
// The ways a program run ends, thrown so that every destructor runs (and the
// terminal is restored) before the run is wound up by runMain or a test.
#include <string>

namespace lytes {

/// The program ends and the named program is started in its place.
struct StartProgram {
  std::string name;
};

/// The program cannot go on (an unreadable screen text file).
struct FatalError {
  std::string message;
};

/// The keyboard is gone: end of input or a hung-up terminal.
struct InputEnded {};

}  // namespace lytes
